/*
 * Converts colours between four float channels and packed bytes, and blends colours linearly or
 * with Catmull-Rom weights, channel by channel.
 */
#include "shared/math/FloatArgb.h"

#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"

namespace FloatArgbNamespace
{
	float const cms_byteToFloat = 0.003921569f;

	uint8 channelToByte(float const channel)
	{
		float const scaled = channel * 255.0f;
		// Clamped before the conversion, so that a NaN or a huge value never reaches it;
		// the same as truncating first and clamping after.
		if (!(scaled >= 1.0f))
			return 0;
		if (scaled >= 255.0f)
			return 255;
		// Only values from 1 up to below 255 reach here; 0.5 scales to 127.5, truncated to 127.
		return static_cast<uint8>(static_cast<int>(scaled));
	}
}

using namespace FloatArgbNamespace;

// Each byte is scaled by the same constant, so a 0 byte gives 0.0.
FloatArgb::FloatArgb(PackedArgb const & packed) :
	m_a(static_cast<float>(packed.getA()) * cms_byteToFloat),
	m_r(static_cast<float>(packed.getR()) * cms_byteToFloat),
	m_g(static_cast<float>(packed.getG()) * cms_byteToFloat),
	m_b(static_cast<float>(packed.getB()) * cms_byteToFloat)
{
}

PackedArgb FloatArgb::getPackedArgb() const
{
	return PackedArgb(channelToByte(m_a), channelToByte(m_r), channelToByte(m_g), channelToByte(m_b));
}

FloatArgb FloatArgb::linearInterpolate(FloatArgb const & a, FloatArgb const & b, float const t)
{
	// t of 0 gives a and t of 1 gives b; values outside 0..1 extrapolate.
	return FloatArgb(
		a.m_a + (b.m_a - a.m_a) * t,
		a.m_r + (b.m_r - a.m_r) * t,
		a.m_g + (b.m_g - a.m_g) * t,
		a.m_b + (b.m_b - a.m_b) * t);
}

FloatArgb FloatArgb::catmullRomInterpolate(FloatArgb const & p0, FloatArgb const & p1, FloatArgb const & p2, FloatArgb const & p3, float const t)
{
	float w[4];
	// The four weights from Math::getCatmullRomWeights multiply the four colours in turn, each
	// channel on its own.
	Math::getCatmullRomWeights(t, w);
	return FloatArgb(
		w[0] * p0.m_a + w[1] * p1.m_a + w[2] * p2.m_a + w[3] * p3.m_a,
		w[0] * p0.m_r + w[1] * p1.m_r + w[2] * p2.m_r + w[3] * p3.m_r,
		w[0] * p0.m_g + w[1] * p1.m_g + w[2] * p2.m_g + w[3] * p3.m_g,
		w[0] * p0.m_b + w[1] * p1.m_b + w[2] * p2.m_b + w[3] * p3.m_b);
}
