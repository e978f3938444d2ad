/*
 * Carries out slot operations as work inside network requests, and replies with an error text and
 * the bytes read. A slot has to be opened, which takes a signed-in player, before it can be read
 * or written. Work that must refuse does so by throwing.
 */
#include "platform/local_services/local_cloud.h"

#include "platform/local_services/network.h"

namespace platform {

namespace {

void request(engine::AnyRef owner, engine::CloudSaves::Reply reply, std::function<void(std::string&)> work) {
    // Both callbacks share this string: the work fills it and the answer moves it out. For open
    // and write it stays empty.
    auto bytes = std::make_shared<std::string>();
    network().request(
        Server::cloud, [bytes, work = std::move(work)] { work(*bytes); },
        [bytes, owner, reply = std::move(reply)](const std::string& error) {
            // An owner that tests false by the time the answer comes gets no reply.
            if (owner) reply({error, std::move(*bytes)});
        });
}

}  // namespace

void LocalCloud::open(const std::string& slot, engine::AnyRef owner, Reply reply) {
    request(owner, std::move(reply), [this, slot](std::string&) {
        if (!engine::service<engine::GameServices>().is_signed_in())
            throw std::runtime_error("Not signed in");
        _open.insert(slot);
    });
}

void LocalCloud::read(const std::string& slot, engine::AnyRef owner, Reply reply) {
    request(owner, std::move(reply), [this, slot](std::string& found) {
        expect_open(slot);
        // An open slot without a file yields empty bytes, not an error.
        found = _account.folder().read(slot).value_or("");
    });
}

void LocalCloud::write(const std::string& slot, std::string bytes, engine::AnyRef owner, Reply reply) {
    request(owner, std::move(reply), [this, slot, bytes = std::move(bytes)](std::string&) {
        expect_open(slot);
        _account.folder().replace(slot, bytes, slot + ".bak");
    });
}

void LocalCloud::expect_open(const std::string& slot) const {
    if (!is_open(slot)) throw std::runtime_error("The slot is not open");
}

}  // namespace platform
