#pragma once
#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// The compositor's outputs and their integer scales. Which of them a surface is on is the
// surface's own to know (TWaylandWindow); this registry tells it of each change.
class TWaylandOutputs {
  public:
    TWaylandOutputs() = default;
    TWaylandOutputs(const TWaylandOutputs&) = delete;
    TWaylandOutputs& operator=(const TWaylandOutputs&) = delete;
    ~TWaylandOutputs() { Clear(); }

    // Lets go of every output (before the connection ends).
    void Clear();

    void Add(wl_registry* registry, std::uint32_t name, std::uint32_t version);
    // An output went away (the global `name`); false if that was no output.
    bool Remove(std::uint32_t name);

    // The largest scale of the outputs `on`; while `on` is empty, the largest of all (a new
    // window usually opens on it); 1 without outputs.
    int Scale(std::span<wl_output* const> on) const;
    // Called after an output's scale changed, with null, and before an output that went
    // away is let go of, with it.
    std::function<void(wl_output* gone)> OnChange;

  private:
    struct TWaylandOutput {
        wl_output* Output;
        std::uint32_t Name;
        int Scale = 1;
    };
    static const wl_output_listener kListener;

    std::vector<TWaylandOutput> outputs_;
};
