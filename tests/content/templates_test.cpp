#include "engine/base/build_settings.h"
#include "engine/content/blueprint.h"
#include "support/engine_fixture.h"

namespace {

using engine::Resources;

class Content : public test::EngineTest {
protected:
    Content() : EngineTest({.resource_roots = engine::build_settings().resource_roots()}) {}
};

// Building a prototype reads every field, so it also loads each asset and resolves each reference.
TEST_F(Content, EveryTemplateAndSceneLoads) {
    const auto paths = engine::resources().list("", ".yaml", Resources::Depth::recursive);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        try {
            engine::compose_template(path);
            if (!engine::resources().document(path + ".yaml")->find("partial"))
                engine::Template::load(path).prototype();
        } catch (const std::exception& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
}

}  // namespace
