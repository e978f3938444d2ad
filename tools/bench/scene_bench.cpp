/*
 * Times the upkeep of plain objects: creating and removing one template among others, and a frame
 * in which nothing is asked of them. Both benchmarks instantiate the template of three_objects(),
 * a parent with two children, so 300 copies make 900 objects and 1000 make 3000.
 */
#include <benchmark/benchmark.h>

#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/engine.h"

namespace engine {
namespace {

class Prop : public Component {
public:
    static void describe(Type<Prop>& type) {
        type.field("weight", &Prop::weight);
        type.field("skin", &Prop::skin);
    }

    Vec2 weight;
    Ref<Object> skin;
};
ENGINE_COMPONENT(Prop);

Template three_objects(Application& application) {
    application.resources().add_file(
        "prop.yaml",
        "{tag: prop, Prop: {weight: [1, 2], skin: skin}, children: {skin: {Prop: {}}, sdw: {Prop: {}}}}");
    return Template::load("prop");
}

void CreateAndRemoveTemplate(benchmark::State& state) {
    Application application;
    const Template prop = three_objects(application);
    for (int i = 0; i < 300; ++i) instantiate(prop);
    for ([[maybe_unused]] auto round : state) {
        instantiate(prop).destroy();
        // The frame is part of the time, so removal work left for it counts, and so does its work
        // on the 900 objects that stay.
        application.frame();
    }
}
BENCHMARK(CreateAndRemoveTemplate);

void FrameOf3000IdleObjects(benchmark::State& state) {
    Application application;
    const Template prop = three_objects(application);
    for (int i = 0; i < 1000; ++i) instantiate(prop);
    for ([[maybe_unused]] auto round : state) application.frame();
}
BENCHMARK(FrameOf3000IdleObjects);

}  // namespace
}  // namespace engine
