#ifndef INCLUDED_ShaderMaterial_H
#define INCLUDED_ShaderMaterial_H

#include "shared/core/CrcString.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Vector4.h"

#include <vector>

class DataEncoder;

// The per-surface values the renderer needs besides textures and render states: the alpha
// test reference (a fraction of full alpha), one scroll and scale per texture unit in unit
// order (x, y: u and v scroll in coordinates per second; z, w: u and v scale), and named
// colour constants that game code sets at run time. A value, copied freely; the constants
// are never part of a file.
class ShaderMaterial
{
public:
	ShaderMaterial();

	float getAlphaTestReference() const { return m_alphaTestReference; }
	void setAlphaTestReference(float alphaTestReference);

	int getNumberOfUvScrollScales() const;
	// Beyond the list, (0, 0, 1, 1): no scroll, unit scale.
	Vector4 const & getUvScrollScale(int index) const;
	void addUvScrollScale(Vector4 const & uvScrollScale);
	void clearUvScrollScales();

	// Replaces the value of an equal name, or appends the constant.
	void setFloatArgbConstant(CrcString const & name, FloatArgb const & value);
	// A name never set warns and answers opaque magenta, so that it shows on screen.
	FloatArgb const & getFloatArgbConstant(CrcString const & name) const;

	// "alpha test reference" and the list "texture unit uv scroll/scale".
	void encodeData(DataEncoder & encoder) const;
	void decodeData(DataEncoder const & encoder);

private:
	struct Constant
	{
		CrcString name;
		FloatArgb value;
	};

	float m_alphaTestReference;
	std::vector<Vector4> m_uvScrollScales;
	std::vector<Constant> m_constants;
};

#endif
