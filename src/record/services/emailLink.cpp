/*
 * Opens a mail draft by turning the component's fields into one mailto link, which the engine's
 * host is asked to open. Only the subject and the body are percent-escaped; the address goes in as
 * it stands.
 */
#include "record/services/emailLink.h"

#include "engine/content/type.h"
#include "engine/services/host.h"
#include "engine/storage/settings.h"

namespace murko {

namespace {

/// A space becomes "%20": mail programs would show a '+' as it is.
std::string escapeUrl(std::string_view text) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string escaped;
    // The bytes are taken as unsigned so that those above 127, as in UTF-8 text, still give two
    // indexes from 0 to 15 into the digits.
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        // A line break is byte 10, so 10 / 16 = 0 and 10 % 16 = 10 give "%0A"; '&' is 38 and gives
        // "%26", which keeps it from ending the subject early.
        escaped +=
            plain ? std::string{static_cast<char>(c)} : std::string{'%', digits[c / 16], digits[c % 16]};
    }
    return escaped;
}

std::string userInfo() {
    const engine::Device& device = engine::app().device();
    return engine::format("\n\n\n\n\n\n{0}\nApp Version : {1}\nDevice Model : {2}\nDevice OS : {3}\n{0}",
                          std::string(30, '-'), engine::app().version(), device.model,
                          device.operating_system);
}

}  // namespace

void emailLink::describe(Type<emailLink>& type) {
    type.field("url", &emailLink::url);
    type.field("subject", &emailLink::subject);
    type.field("autoWriteUserInfo", &emailLink::autoWriteUserInfo);
    type.operation("Link", &emailLink::Link);
}
ENGINE_COMPONENT(emailLink);

void emailLink::Link() {
    const std::string address = url.empty() ? engine::setting<std::string>("supportAddress") : url;
    const std::string body = autoWriteUserInfo ? userInfo() : "";
    engine::service<engine::Host>().open_url("mailto:" + address + "?subject=" + escapeUrl(subject) +
                                             "&body=" + escapeUrl(body));
}

}  // namespace murko
