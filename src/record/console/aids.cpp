/*
 * Holds small developer aids that do not depend on one another: components that act from their
 * engine callbacks, and helpers that wrap lists for JSON.
 */
#include "record/console/aids.h"

#include "engine/content/type.h"
#include "engine/draw/mesh.h"
#include "engine/input/input.h"
#include "engine/storage/json.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "record/console/Console.h"

namespace murko {

void tx_startActiveConsole::on_create() { tx = get<engine::Label>(); }

// Reads the preference every frame, so a toggle in the console shows without any notification.
void tx_startActiveConsole::on_frame() { tx->set_text(engine::to_text(Console::startActiveConsole())); }
ENGINE_COMPONENT(tx_startActiveConsole);

void tx_deviceId::on_enable() {
    const engine::Ref field(get<engine::TextInput>());
    field->set_text(engine::app().device().identifier);
}
ENGINE_COMPONENT(tx_deviceId);

void testtest::on_create() {
    panGesture.min_touches = 2;
    engine::app().system<engine::Input>().add(panGesture);
}

// The gesture is a member and ends with this component, so Input has to let go of it first.
void testtest::on_destroy() { engine::app().system<engine::Input>().remove(panGesture); }

void testtest::on_frame() {
    // Logs once per frame for as long as the pointer is held, not once per press.
    if (isBtnDown) engine::log("BTN DOWN");
}
ENGINE_COMPONENT(testtest);

void SkinnedMeshUpdater::describe(Type<SkinnedMeshUpdater>& type) {
    type.field("original", &SkinnedMeshUpdater::original);
}

void SkinnedMeshUpdater::on_frame() {
    if (!engine::app().system<engine::Input>().key_pressed(engine::Key::space)) return;
    std::vector<Ref<Object>> bones;
    // A missing bone or an unmatched name still takes its place in the list, because a skin refers
    // to its bones by index. Skipping one would shift all those after it.
    for (const auto& bone : original->bones())
        bones.emplace_back(bone ? object().find_descendant(bone->name()) : nullptr);

    const engine::Ref mesh(get<engine::SkinnedMesh>());
    mesh->shapes = original->shapes;
    mesh->set_bones(std::move(bones));
}
ENGINE_COMPONENT(SkinnedMeshUpdater);

// The list [1, 2] becomes {"Items": [1, 2]}, the form `unwrap` expects.
std::string JsonUtilityArrays::wrap(engine::Value items, bool prettyPrint) {
    const engine::Value wrapper(engine::Value::Map{{"Items", std::move(items)}});
    return prettyPrint ? engine::to_pretty_json(wrapper) : engine::to_json(wrapper);
}

// Returns the list by value, since the parsed document is gone once the statement ends.
engine::Value JsonUtilityArrays::unwrap(std::string_view json) {
    return engine::parse_json(json).at("Items");
}

void twoInt::describe(Type<twoInt>& type) {
    type.field("a", &twoInt::a);
    type.field("b", &twoInt::b);
}

}  // namespace murko
