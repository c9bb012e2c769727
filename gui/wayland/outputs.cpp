#include "gui/wayland/outputs.h"

#include "gui/screen.h"

#include <algorithm>

const wl_output_listener TWaylandOutputs::kListener = {
    [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
       int32_t) {},
    [](void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {},
    [](void* data, wl_output*) {
        if (const auto& onChange = static_cast<TWaylandOutputs*>(data)->OnChange)
            onChange(nullptr);
    },
    [](void* data, wl_output* output, int32_t scale) {
        for (TWaylandOutput& o : static_cast<TWaylandOutputs*>(data)->outputs_)
            if (o.Output == output)
                o.Scale = std::clamp(scale, 1, kMaxDeviceScale);
    },
    [](void*, wl_output*, const char*) {},
    [](void*, wl_output*, const char*) {},
};

void TWaylandOutputs::Clear() {
    for (const TWaylandOutput& o : outputs_)
        wl_output_destroy(o.Output);
    outputs_.clear();
}

// Version 2 brings the scale and the done event that ends each batch of changes.
void TWaylandOutputs::Add(wl_registry* registry, std::uint32_t name, std::uint32_t version) {
    if (version < 2)
        return;
    auto* output =
        static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    outputs_.push_back({output, name});
    wl_output_add_listener(output, &kListener, this);
}

bool TWaylandOutputs::Remove(std::uint32_t name) {
    const auto it = std::find_if(outputs_.begin(), outputs_.end(),
                                 [name](const TWaylandOutput& o) { return o.Name == name; });
    if (it == outputs_.end())
        return false;
    wl_output* gone = it->Output;
    outputs_.erase(it);
    if (OnChange)
        OnChange(gone);
    wl_output_destroy(gone);
    return true;
}

int TWaylandOutputs::Scale(std::span<wl_output* const> on) const {
    int scale = 1;
    for (const TWaylandOutput& o : outputs_)
        if (on.empty() || std::find(on.begin(), on.end(), o.Output) != on.end())
            scale = std::max(scale, o.Scale);
    return scale;
}
