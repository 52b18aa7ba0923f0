#ifndef INCLUDED_TextureSamplerConstants_H
#define INCLUDED_TextureSamplerConstants_H

#include "shared/core/Types.h"
#include "shared/data/Tag.h"

#include <vector>

class DataFileReadInterface;

// One texture sampler of a pixel shader: the shader's texture tag bound to a texture stage,
// with its addressing and filtering. Copied by value.
class TextureSamplerConstant
{
public:
	enum Address
	{
		TA_wrap = 0,
		TA_clamp = 1,
		TA_mirror = 2
	};

	enum Filter
	{
		TF_none = 0,
		TF_point = 1,
		TF_linear = 2,
		TF_anisotropic = 3
	};

	Tag tag = 0;
	int32 stage = 0;
	int32 uAddress = TA_wrap;
	int32 vAddress = TA_wrap;
	int32 wAddress = TA_wrap;
	int32 magnificationFilter = TF_none;
	int32 minificationFilter = TF_none;
	int32 mipmapFilter = TF_none;
};

// The samplers of a pixel shader, in file order, read from a form "TCON":
//
//   FORM "TCON" > FORM "0000" > CHUNK "CONS" per sampler: tag (a text of four characters),
//   int32 stage, then six keywords: uAddress, vAddress, wAddress ("wrap", "clamp",
//   "mirror"), magnificationFilter, minificationFilter, mipmapFilter ("none", "point",
//   "linear", "anisotropic"), matched without regard to case.
//
// An unknown version, an unknown keyword or a tag of other than four characters is fatal,
// kept on purpose: shader files ship with the program and a wrong one cannot be drawn. A
// negative stage is a format error naming the file, since it would select no texture unit.
class TextureSamplerConstants
{
public:
	explicit TextureSamplerConstants(DataFileReadInterface & reader);
	virtual ~TextureSamplerConstants();

	int getNumberOfConstants() const;
	// Fatal outside 0 <= index < count.
	TextureSamplerConstant const & getConstant(int index) const;
	bool hasTag(Tag tag) const;

private:
	void load0000(DataFileReadInterface & reader);

	std::vector<TextureSamplerConstant> m_constants;
};

#endif
