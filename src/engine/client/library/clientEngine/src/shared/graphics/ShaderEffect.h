#ifndef INCLUDED_ShaderEffect_H
#define INCLUDED_ShaderEffect_H

#include "shared/graphics/Graphics.h"

#include "shared/data/Tag.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class PixelShader;
class RenderStateConstants;
class Shader;
class TextureSamplerConstants;
class VertexShader;

// One pass of an effect: its render states, its vertex and pixel shaders and what the
// renderer made for that pair (empty without a renderer).
struct ShaderEffectPass
{
	std::shared_ptr<RenderStateConstants const> renderStateConstants;
	std::shared_ptr<VertexShader const> vertexShader;
	std::shared_ptr<PixelShader const> pixelShader;
	std::shared_ptr<Graphics::ShaderEffectData> effectData;
};

// How a surface is drawn (".eft", form "EFFE"): passes of render states with a vertex and a
// pixel shader, and five flags for code outside the renderer. A file offers implementations
// in order of preference, each for a least shader capability; the first one the installed
// renderer meets is read and the rest skipped, so without a renderer ({-1, -1}) none is.
//
//   FORM "EFFE" > FORM "0004" > CHUNK "DATA": five bools (effect flag 0, intersectable,
//   draw first, effect flag 3, world projection), then FORMs "IMPL": CHUNK "SCAP" (int8
//   major, int8 minor) and FORMs "PASS" (CHUNK "RCON", CHUNK "VSHD" with the vertex
//   shader's file name, CHUNK "PSHD" with the pixel shader's)
//
// An effect whose implementations the renderer meets none of has no passes; drawing it draws
// nothing. Another version or a missing shader file is fatal (shader files ship with the
// program).
class ShaderEffect : public FileResource
{
public:
	// Reads the file by its name.
	explicit ShaderEffect(CrcString const & fileName);
	~ShaderEffect() override;

	// Binds the pass's textures through the graphics facade and applies it; fatal outside the
	// passes.
	void applyPass(Shader const & shader, int pass) const;

	int getNumberOfPasses() const;
	// Neither tests the index: callers stay below getNumberOfPasses.
	RenderStateConstants const & getRenderStateConstants(int pass) const;
	TextureSamplerConstants const & getTextureSamplerConstants(int pass) const;
	ShaderEffectPass const & getPass(int pass) const;
	// A sampler of any pass's pixel shader names the tag.
	bool usesTextureTag(Tag tag) const;

	bool getEffectFlag0() const { return m_effectFlag0; }
	bool isIntersectable() const { return m_intersectable; }
	bool isDrawFirst() const { return m_drawFirst; }
	bool isWorldProjection() const { return m_worldProjection; }

	// Reads the file again: the new passes replace the old ones.
	void reload() override;

private:
	void load();
	void load0004(DataFileReadInterface & reader);
	void loadImplementation(DataFileReadInterface & reader);

	bool m_effectFlag0;
	bool m_intersectable;
	bool m_drawFirst;
	bool m_effectFlag3;
	bool m_worldProjection;
	std::vector<ShaderEffectPass> m_passes;
};

#endif
