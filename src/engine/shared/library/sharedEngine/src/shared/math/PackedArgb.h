/*
 * A colour packed in one uint32, alpha in the top byte down to blue in the bottom. Every getter
 * and setter works by shifts and masks on the integer value, so the machine's byte order never
 * enters. Equality compares the packed value, so two colours differ when any channel differs,
 * alpha included.
 */
#ifndef INCLUDED_PackedArgb_H
#define INCLUDED_PackedArgb_H

#include "shared/core/Types.h"

#include <string>

// A 32-bit colour held as 0xAARRGGBB whatever the byte order of the machine.
class PackedArgb
{
public:
	static PackedArgb const black;
	static PackedArgb const blue;
	static PackedArgb const cyan;
	static PackedArgb const gray;
	static PackedArgb const green;
	static PackedArgb const magenta;
	static PackedArgb const red;
	static PackedArgb const white;
	static PackedArgb const yellow;

	constexpr PackedArgb() : m_argb(0) {}
	explicit constexpr PackedArgb(uint32 const argb) : m_argb(argb) {}
	// Example: (0x80, 0x12, 0x34, 0x56) packs to 0x80123456; each byte is widened to uint32 before
	// shifting so alpha reaches the top byte.
	constexpr PackedArgb(uint8 const a, uint8 const r, uint8 const g, uint8 const b) :
		m_argb((static_cast<uint32>(a) << 24) | (static_cast<uint32>(r) << 16) | (static_cast<uint32>(g) << 8) | b)
	{
	}

	void set(uint8 a, uint8 r, uint8 g, uint8 b) { *this = PackedArgb(a, r, g, b); }

	// The cast keeps only the low eight bits after the shift, so no mask is needed.
	uint8 getA() const { return static_cast<uint8>(m_argb >> 24); }
	uint8 getR() const { return static_cast<uint8>(m_argb >> 16); }
	uint8 getG() const { return static_cast<uint8>(m_argb >> 8); }
	uint8 getB() const { return static_cast<uint8>(m_argb); }
	// The mask keeps red, green and blue and clears the old alpha before the new one is ORed in.
	void setA(uint8 const a) { m_argb = (m_argb & 0x00ffffffu) | (static_cast<uint32>(a) << 24); }
	uint32 getArgb() const { return m_argb; }
	void setArgb(uint32 const argb) { m_argb = argb; }

	bool operator==(PackedArgb const & rhs) const { return m_argb == rhs.m_argb; }
	bool operator!=(PackedArgb const & rhs) const { return m_argb != rhs.m_argb; }

	// The markup "{#rrggbb}" in lower-case hexadecimal; alpha is not written.
	std::string getColorCode() const;

private:
	uint32 m_argb;
};

#endif
