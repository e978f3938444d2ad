#pragma once

#include "engine/services/game_services.h"
#include "platform/local_services/account.h"

namespace platform {

/// Keeps the player's best scores, and shows them by the settings "leaderboards" and "achievements".
class LocalGameServices final : public engine::GameServices {
public:
    explicit LocalGameServices(Account account) : _account(std::move(account)) {}

    /// Signs in if the player has done so on this device before.
    void welcome_back();

    void sign_in() override;
    bool is_signed_in() const override { return _signed_in; }
    void report_score(const std::string& leaderboard, std::int64_t score) override;
    void show_leaderboard(const std::string& leaderboard) override;
    void show_achievements() override;

private:
    /// Builds a screen from the scores, once those have arrived.
    void with_scores(std::function<void()> show);

    Account _account;
    bool _signed_in = false;
    bool _signing_in = false;
};

}  // namespace platform
