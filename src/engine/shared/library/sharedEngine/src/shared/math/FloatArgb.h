#ifndef INCLUDED_FloatArgb_H
#define INCLUDED_FloatArgb_H

class PackedArgb;

// A colour of four floats, alpha first; nominally 0..1 per channel, not clamped on store.
class FloatArgb
{
public:
	constexpr FloatArgb() : m_a(0.0f), m_r(0.0f), m_g(0.0f), m_b(0.0f) {}
	constexpr FloatArgb(float const a, float const r, float const g, float const b) : m_a(a), m_r(r), m_g(g), m_b(b) {}
	explicit FloatArgb(PackedArgb const & packed);

	float getA() const { return m_a; }
	float getR() const { return m_r; }
	float getG() const { return m_g; }
	float getB() const { return m_b; }
	void setA(float const a) { m_a = a; }
	void setR(float const r) { m_r = r; }
	void setG(float const g) { m_g = g; }
	void setB(float const b) { m_b = b; }

	// Each channel × 255, truncated towards zero and clamped to 0..255.
	PackedArgb getPackedArgb() const;

	FloatArgb operator*(float const s) const { return FloatArgb(m_a * s, m_r * s, m_g * s, m_b * s); }
	// Channel by channel.
	FloatArgb operator*(FloatArgb const & rhs) const { return FloatArgb(m_a * rhs.m_a, m_r * rhs.m_r, m_g * rhs.m_g, m_b * rhs.m_b); }
	bool operator==(FloatArgb const & rhs) const { return m_a == rhs.m_a && m_r == rhs.m_r && m_g == rhs.m_g && m_b == rhs.m_b; }
	bool operator!=(FloatArgb const & rhs) const { return !(*this == rhs); }

	// t is not clamped.
	static FloatArgb linearInterpolate(FloatArgb const & a, FloatArgb const & b, float t);
	static FloatArgb catmullRomInterpolate(FloatArgb const & p0, FloatArgb const & p1, FloatArgb const & p2, FloatArgb const & p3, float t);

private:
	float m_a;
	float m_r;
	float m_g;
	float m_b;
};

#endif
