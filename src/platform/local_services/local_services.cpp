/*
 * Builds the local implementations and hands them to the application under the engine's
 * interfaces. The store, the offerwall and the game services are also held by the runtime, whose
 * start() sets them going later, so installing them connects nothing yet. The store, the game
 * services and the cloud saves work on one account folder.
 */
#include "platform/local_services/local_services.h"

#include "engine/services/host.h"
#include "engine/storage/disk_folder.h"
#include "engine/storage/memory_folder.h"
#include "platform/local_services/local_advertisements.h"
#include "platform/local_services/local_analytics.h"
#include "platform/local_services/local_cloud.h"
#include "platform/local_services/local_game_services.h"
#include "platform/local_services/local_store.h"
#include "platform/local_services/network.h"
#include "platform/local_services/sheets.h"

namespace platform {

namespace {

// Reports the network's online flag, passes links to an optional opener, and shows alerts as
// sheets with a single button.
class LocalHost final : public engine::Host {
public:
    explicit LocalHost(std::function<void(const std::string&)> opener) : _opener(std::move(opener)) {}

    bool is_online() const override { return network().online; }

    void open_url(const std::string& url) override {
        engine::log("open " + url);
        // Calling an empty std::function would throw, so the opener is tested first.
        if (_opener) _opener(url);
    }

    void alert(const std::string& title, const std::string& message) override {
        sheets().show({.name = "alert", .title = title, .message = message, .accept = words("ok")});
    }

private:
    std::function<void(const std::string&)> _opener;
};

// Holds the concrete types, because start() calls their own connecting methods.
struct LocalRuntime final : engine::ServiceRuntime {
    std::shared_ptr<LocalStore> store;
    std::shared_ptr<LocalOfferwall> offerwall;
    std::shared_ptr<LocalGameServices> game_services;
    bool started = false;

    void start() override {
        // Later calls return here, so the services are not connected twice.
        if (std::exchange(started, true)) return;
        store->initialize();
        offerwall->connect();
        game_services->welcome_back();
    }
};

// Without a data folder the account lives in memory, and purchases, scores and slots are gone once
// the folder object is. With "/data" it becomes "/data/cloud".
std::shared_ptr<engine::Folder> default_cloud(const std::string& data_dir) {
    if (data_dir.empty()) return std::make_shared<engine::MemoryFolder>();
    return std::make_shared<engine::DiskFolder>(data_dir + "/cloud");
}

}  // namespace

void install_local_services(engine::Application& app, LocalServiceOptions options) {
    // Copies of the account share the folder through its shared pointer, so what one service
    // writes is visible to the others.
    const Account account(options.cloud ? options.cloud : default_cloud(app.data_dir()));
    auto runtime = std::make_shared<LocalRuntime>();
    runtime->store = std::make_shared<LocalStore>(account);
    runtime->offerwall = std::make_shared<LocalOfferwall>();
    runtime->game_services = std::make_shared<LocalGameServices>(account);

    app.system<Network>();
    app.system<Sheets>().translate = std::move(options.translate);
    app.provide<engine::ServiceRuntime>(runtime);
    app.provide<engine::Store>(runtime->store);
    app.provide<engine::Offerwall>(runtime->offerwall);
    app.provide<engine::GameServices>(runtime->game_services);
    app.provide<engine::CloudSaves>(std::make_shared<LocalCloud>(account));
    app.provide<engine::Advertisements>(std::make_shared<LocalAdvertisements>());
    app.provide<engine::Analytics>(std::make_shared<LocalAnalytics>());
    app.provide<engine::Host>(std::make_shared<LocalHost>(std::move(options.open_url)));
}

}  // namespace platform
