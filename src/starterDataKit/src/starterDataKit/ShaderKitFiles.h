#ifndef INCLUDED_ShaderKitFiles_H
#define INCLUDED_ShaderKitFiles_H

#include "starterDataKit/StarterDataKit.h"

#include <vector>

// The kit's shaders for the fixed-function renderer, each doing what its name says: the
// shader list's default and the shaders the engine fetches by name, with their effects and
// their pixel and vertex shaders, the geometry list's default, and the appearance list's default
// that draws it. 2-D shaders draw in
// screen space, 3-D ones in camera space; colour shaders draw the vertex colour, texture
// shaders modulate it by the texture under "MAIN", and the font shader by the atlas's alpha.
namespace ShaderKitFiles
{
	char const * const cms_defaultShaderName = "shader/defaultshader.sht";
	// The vertex colour times the colour multiplier that client effects give an object.
	char const * const cms_tintedColorShaderName = "shader/e_3d_color_z_tinted.sht";
	// The blob shadows' shader, which the kit's dungeons name: its effect multiplies the ground
	// by the blob's grey.
	char const * const cms_shadowBlobShaderName = "shader/shadow_blob.sht";
	char const * const cms_defaultEffectName = "effect/default.eft";
	char const * const cms_defaultGeometryName = "geometry/defaultappearance.geo";
	// The appearance list's default, a redirect to a mesh of the default geometry and shader.
	char const * const cms_defaultAppearanceName = "appearance/defaultappearance.apt";
	char const * const cms_defaultMeshName = "appearance/defaultappearance.msh";

	// A shader template of the effect, the default material by reference and, when given, the
	// texture under "MAIN".
	std::string makeShaderTemplate(char const * effect, char const * texture);

	// Every file above, the shaders' effects and their pixel and vertex shaders.
	std::vector<StarterDataKit::File> const & getFiles();
}

#endif
