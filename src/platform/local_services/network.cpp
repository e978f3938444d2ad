/*
 * Keeps a list of calls that wait for their time and runs them from on_input. Requests, connection
 * attempts and posted calls all go in through schedule, so none of them runs inside the caller's
 * own stack. A call may schedule further calls; these wait for a later frame.
 */
#include "platform/local_services/network.h"

#include <algorithm>
#include "platform/local_services/sheets.h"

namespace platform {

static constexpr float reconnect_seconds = 1;

std::string Network::error(Server server) {
    if (!online || conditions(server).offline) return words("service_unreachable");
    return conditions(server).failing ? words("service_failing") : "";
}

void Network::request(Server server, std::function<void()> work,
                      std::function<void(const std::string& error)> answer) {
    // The delay is fixed when the request is made, but the server is judged when the call runs.
    // Going offline during the delay therefore still fails the request.
    schedule(conditions(server).delay, [this, server, work = std::move(work), answer = std::move(answer)] {
        std::string failure = error(server);
        try {
            if (failure.empty() && work) work();
        } catch (const std::runtime_error& thrown) {
            failure = thrown.what();
        }
        // Outside the try block, so what the answer itself throws is not taken for a failure of
        // the work; it goes on to on_input, which logs it.
        answer(failure);
    });
}

void Network::connect(Server server, std::function<void()> connected) {
    // A request without work only asks whether the server can be used. With a delay of 0.5 s,
    // attempts come about 1.5 s apart: the pause and then the delay again.
    request(server, {}, [this, server, connected = std::move(connected)](const std::string& failure) {
        if (failure.empty()) return connected();
        schedule(reconnect_seconds, [this, server, connected] { connect(server, connected); });
    });
}

void Network::schedule(float delay, std::function<void()> call) {
    // The frame is stored beside the time because a call with no delay is due at once, and only
    // the frame number holds it back until the next pass.
    _pending.push_back({engine::time().real_elapsed + delay, engine::time().frame, std::move(call)});
}

void Network::on_input() {
    // The game hears nothing while it stands still behind a sheet.
    while (!engine::app().paused()) {
        // Takes the first ready call in the order of scheduling, not the one due earliest. If one
        // due at 5.0 was added before one due at 4.0 and both are ready, the former runs first.
        const auto next = std::ranges::find_if(_pending, [](const Pending& pending) {
            return pending.frame < engine::time().frame && pending.due <= engine::time().real_elapsed;
        });
        if (next == _pending.end()) return;
        // Moved out and erased before it runs: the call may add to _pending, which can reallocate
        // the vector and leave the iterator dangling. The search then starts afresh.
        const std::function<void()> call = std::move(next->call);
        _pending.erase(next);
        try {
            call();
        } catch (const std::exception& failure) {
            engine::log_error(failure.what());
        }
    }
}

}  // namespace platform
