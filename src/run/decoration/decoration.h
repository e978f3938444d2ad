#pragma once

#include <array>

#include "record/common.h"

namespace engine {
class Geometry;
class Mesh;
}  // namespace engine

// Small components that vary how a template looks. No code calls them.
namespace murko {

/// Makes the particle system beside it throw more, and over a wider area, the larger an object above it is.
class psAmountScaler : public Component {
public:
    static void describe(Type<psAmountScaler>& type);

    Ref<Object> scaleRefParent;  ///< its local x scale is the factor

private:
    void on_start() override;
};

class randomRotationStart : public Component {
public:
    static void describe(Type<randomRotationStart>& type);

    bool bl_local = true;
    Vec3 v0, v1;  ///< the bounds of each Euler angle

private:
    void on_create() override;
};

/// Keeps one of several models and destroys the rest. Models given as shapes are never made at all: the
/// kept one goes onto `skinMesh`, which is far cheaper for what is placed by the hundred, like wall tiles.
class randomSkin final : public Component {
public:
    static void describe(Type<randomSkin>& type);

    std::vector<Ref<Object>> ar_skin;
    std::vector<Asset<engine::Geometry>> ar_skinShapes;  ///< in place of `ar_skin`
    Ref<engine::Mesh> skinMesh;                          ///< shows the kept one of `ar_skinShapes`
    std::vector<float> ar_skinChance;                    ///< a weight for each model
    bool randomHorizonAngle = false;
    bool random90HorizonAngle = false;

private:
    void on_create() override;
};

/// Changes the ambient light on request, until it is disabled.
class envLitChanger : public Component {
public:
    static void describe(Type<envLitChanger>& type);

    /// Sky, equator and ground, as "1/0.9/0.8//0.5/0.5/0.5//0.2/0.2/0.3".
    void setEnvLit(const std::string& text);

private:
    void on_disable() override;
};

class envLitWhenStart : public Component {
public:
    static void describe(Type<envLitWhenStart>& type);

    std::array<Color, 3> ar_color;  ///< sky, equator, ground

private:
    void on_start() override;
};

}  // namespace murko
