/*
 * Signs the player in, records scores in the account's folder, and shows them as sheets. Signing
 * in comes first: without it a score is dropped, and a request for a sheet does nothing unless a
 * sign-in is under way. The scores are read from the account again for a report or a sheet, while
 * the boards and goals to show come from the settings. A flag on the device lets a later start
 * sign in by itself.
 */
#include "platform/local_services/local_game_services.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/content/type.h"
#include "engine/services/host.h"
#include "engine/storage/settings.h"
#include "platform/local_services/network.h"
#include "platform/local_services/sheets.h"

namespace platform {

namespace {

/// By leaderboard: the best different scores, highest first.
using Scores = std::map<std::string, std::vector<std::int64_t>>;

constexpr char scores_file[] = "scores.json";
constexpr char returning_key[] = "signedIn";
// The number of scores that add_score() keeps for a leaderboard.
constexpr size_t ranks = 3;

struct Leaderboard {
    std::string id;
    std::string title;

    static void describe(engine::Type<Leaderboard>& type) {
        type.field("id", &Leaderboard::id);
        type.field("title", &Leaderboard::title);
    }
};

/// Earned by reaching a score on a leaderboard.
struct Achievement {
    std::string title;
    std::string leaderboard;
    std::int64_t score = 0;

    static void describe(engine::Type<Achievement>& type) {
        type.field("title", &Achievement::title);
        type.field("leaderboard", &Achievement::leaderboard);
        type.field("score", &Achievement::score);
    }
};

// Zero, negative and repeated scores change nothing. Adding 40 to {50, 30, 20} gives {50, 40, 30};
// adding 10 sorts it last and cuts it off again, which leaves the list as it was.
void add_score(std::vector<std::int64_t>& best, std::int64_t score) {
    if (score <= 0 || std::ranges::count(best, score) > 0) return;
    best.push_back(score);
    std::ranges::sort(best, std::greater());
    best.resize(std::min(best.size(), ranks));
}

// The scores come by value because the lookup below inserts an empty list for a board that has
// none. An empty `only` selects every board.
std::vector<SheetRow> leaderboard_rows(Scores scores, const std::string& only) {
    std::vector<SheetRow> rows;
    for (const Leaderboard& board : engine::setting<std::vector<Leaderboard>>("leaderboards")) {
        if (!only.empty() && board.id != only) continue;
        rows.push_back({words(board.title), "", SheetRow::Look::heading});
        int rank = 0;
        for (const std::int64_t score : scores[board.id])
            rows.push_back({engine::format(words("sheet_rank"), ++rank), engine::to_text(score)});
        // The rank is still 0 when the loop above found no scores, and the heading then gets a
        // placeholder row.
        if (rank == 0) rows.push_back({words("sheet_noScore"), "", SheetRow::Look::dim});
    }
    return rows;
}

std::vector<SheetRow> achievement_rows(Scores scores) {
    std::vector<SheetRow> rows;
    for (const Achievement& goal : engine::setting<std::vector<Achievement>>("achievements")) {
        // Lists are kept highest first, so the front is the best score. A leaderboard without
        // scores counts as 0: a goal of 100 then shows "0 / 100".
        const std::int64_t best = scores[goal.leaderboard].empty() ? 0 : scores[goal.leaderboard].front();
        if (best >= goal.score) {
            rows.push_back({words(goal.title), words("sheet_earned")});
        } else {
            rows.push_back(
                {words(goal.title), engine::format("{0} / {1}", best, goal.score), SheetRow::Look::dim});
        }
    }
    return rows;
}

}  // namespace

void LocalGameServices::welcome_back() {
    if (Account::on_device().get(returning_key, false)) sign_in();
}

void LocalGameServices::sign_in() {
    // The exchange sets the flag as it tests it, so a call made while a sign-in is pending sends
    // no second request.
    if (_signed_in || std::exchange(_signing_in, true)) return;
    network().request(Server::game_services, {}, [this](const std::string& error) {
        // Cleared on failure as well, or the player could not try again.
        _signing_in = false;
        if (!error.empty()) return engine::log("sign-in failed: " + error);
        _signed_in = true;
        // Read by welcome_back() at a later start.
        Account::on_device().set(returning_key, true);
        signed_in.raise();
    });
}

void LocalGameServices::report_score(const std::string& leaderboard, std::int64_t score) {
    if (!_signed_in) return;
    // Merges the score into what the account holds when the work runs, not when the score was
    // reported. Comparing the two versions saves a write when the score did not make the list.
    const auto record = [this, leaderboard, score] {
        const auto before = _account.read<Scores>(scores_file);
        Scores after = before;
        add_score(after[leaderboard], score);
        if (after != before) _account.write(scores_file, after);
    };
    network().request(Server::game_services, record, [](const std::string& error) {
        if (!error.empty()) engine::log("the score was not reported: " + error);
    });
}

void LocalGameServices::show_leaderboard(const std::string& leaderboard) {
    with_scores([this, leaderboard] {
        // The rows are built inside the callback, so they show the scores as they are when the
        // request is carried out.
        sheets().show({.name = "leaderboards",
                       .title = words("sheet_leaderboards"),
                       .rows = leaderboard_rows(_account.read<Scores>(scores_file), leaderboard),
                       .accept = words("sheet_close")});
    });
}

void LocalGameServices::show_achievements() {
    with_scores([this] {
        sheets().show({.name = "achievements",
                       .title = words("sheet_achievements"),
                       .rows = achievement_rows(_account.read<Scores>(scores_file)),
                       .accept = words("sheet_close")});
    });
}

void LocalGameServices::with_scores(std::function<void()> show) {
    // A sign-in that is still pending is let through, since its outcome is checked again below.
    if (!_signed_in && !_signing_in) return;
    // Answers keep their order, so a sign-in that is under way has ended by then.
    const auto show_if_signed_in = [this, show = std::move(show)] {
        // If that sign-in failed, nothing is shown here.
        if (_signed_in) show();
    };
    network().request(Server::game_services, show_if_signed_in, [](const std::string& error) {
        if (!error.empty()) engine::service<engine::Host>().alert(words("sheet_gameServices"), error);
    });
}

}  // namespace platform
