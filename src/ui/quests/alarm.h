#pragma once

#include <string>

#include "record/common.h"

namespace engine {
class Label;
}

namespace murko {

/// A badge that shows one of the stored counters while that is above 0.
class alarm : public Component, public single<alarm> {
public:
    static void describe(engine::Type<alarm>& type);

    std::string code;
    Ref<Object> skin;
    Ref<engine::Label> tx;  ///< optional

    static int getCount(const std::string& counter);
    static void setCount(const std::string& counter, int n);
    static void addCount(const std::string& counter, int n);
    static void clear(const std::string& counter) { setCount(counter, 0); }

    int count() const { return getCount(code); }
    void clear() { clear(code); }

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    Routine co_refresh();
};

}  // namespace murko
