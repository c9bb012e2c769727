#pragma once
// Faces of the installed fonts, opened with FreeType from fontconfig's matches and cached.
#include "gui/text/sizedface.h"

#include <fontconfig/fontconfig.h>

// Forgets each face opened from the expectation (gui/text/expectedanswers.h) that `config`
// does not give its family, so that the family's next text is drawn with the face that
// `config` gives; true if there was any. Faces opened from then on are not checked again.
bool ForgetFacesUnlike(FcConfig* config);
