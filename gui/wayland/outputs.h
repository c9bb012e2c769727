#pragma once
#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <vector>

// The compositor's outputs and their integer scales, and the ones a surface is on.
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

    // The surface entered or left an output.
    void Enter(wl_output* output);
    void Leave(wl_output* output);

    // The largest scale of the outputs the surface is on; before it is on any, the largest
    // of all (a new window usually opens on it); 1 without outputs.
    int Scale() const;
    // Called whenever Scale() may have changed.
    std::function<void()> OnChange;

  private:
    struct TWaylandOutput {
        wl_output* Output;
        std::uint32_t Name;
        int Scale = 1;
        bool Entered = false;
    };
    static const wl_output_listener kListener;
    void Changed() const;

    std::vector<TWaylandOutput> outputs_;
};
