#pragma once
// The environment of a client of a test's own compositor: the test's own, without X11 and
// without any other compositor or host choice it inherited, pointed at that compositor.
#include <string>
#include <vector>

std::vector<std::string> CompositorClientEnvironment(const std::string& runtime,
                                                     const std::string& socket);
