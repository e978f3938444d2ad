#pragma once

#include <set>

#include "engine/services/game_services.h"
#include "platform/local_services/account.h"

namespace platform {

/// A slot is a file in the account's folder; between devices, the last write wins.
class LocalCloud final : public engine::CloudSaves {
public:
    explicit LocalCloud(Account account) : _account(std::move(account)) {}

    void open(const std::string& slot, engine::AnyRef owner, Reply reply) override;
    bool is_open(const std::string& slot) const override { return _open.contains(slot); }
    void read(const std::string& slot, engine::AnyRef owner, Reply reply) override;
    void write(const std::string& slot, std::string bytes, engine::AnyRef owner, Reply reply) override;

private:
    void expect_open(const std::string& slot) const;

    Account _account;
    std::set<std::string> _open;
};

}  // namespace platform
