#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/codec.h"
#include "engine/input/gestures.h"
#include "record/common.h"

namespace engine {
class SkinnedMesh;
}  // namespace engine

// Small things for developers and testers.
namespace murko {

/// Makes its object's label say whether the console will work at the next start.
class tx_startActiveConsole : public Component {
    void on_create() override;
    void on_frame() override;

    Ref<engine::Label> tx;
};

/// Fills its object's text field with the device's identifier, for the list of test devices.
class tx_deviceId : public Component {
    void on_enable() override;
};

/// For trying a button beside a two-finger pan: logs while it is held.
class testtest : public Component {
public:
    bool isBtnDown = false;
    engine::PanGesture panGesture;

private:
    void on_create() override;
    void on_frame() override;
    void on_destroy() override;
    void on_pointer_down(const engine::Pointer&) override { isBtnDown = true; }
    void on_pointer_up(const engine::Pointer&) override { isBtnDown = false; }
};

/// On Space, dresses its object's skeleton in another skinned mesh, matching bones by name.
class SkinnedMeshUpdater : public Component {
public:
    static void describe(Type<SkinnedMeshUpdater>& type);

    Ref<engine::SkinnedMesh> original;

private:
    void on_frame() override;
};

/// Lists as JSON of the form {"Items": [...]}. T is anything with a Codec.
class JsonUtilityArrays {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return wrap(engine::to_value(array), prettyPrint);
    }
    /// Throws ContentError.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return engine::from_value<std::vector<T>>(unwrap(json));
    }

private:
    static std::string wrap(engine::Value items, bool prettyPrint);
    static engine::Value unwrap(std::string_view json);
};

struct twoInt {
    static void describe(Type<twoInt>& type);

    twoInt() = default;
    twoInt(int a, int b) : a(a), b(b) {}

    int a = 0;
    int b = 0;
};

}  // namespace murko
