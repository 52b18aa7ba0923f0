#ifndef INCLUDED_UniqueId_H
#define INCLUDED_UniqueId_H

#include "shared/core/Types.h"

#include <string>

// A 16-byte identifier (a random version-4 UUID when created here); all zero is invalid.
// In messages it travels as its 16 bytes as they stand.
class UniqueId
{
public:
	static int const cms_size = 16;
	static UniqueId const cms_invalid;

	static UniqueId create();
	static UniqueId fromBytes(uint8 const (&bytes)[cms_size]);

	constexpr UniqueId() : m_bytes() {}
	// Reads two hexadecimal digits per byte and skips everything else (braces, dashes,
	// blanks); bytes the text does not reach are 0.
	explicit UniqueId(std::string const & text);

	bool isValid() const;
	uint8 const * getBytes() const;

	// "00112233-4455-6677-8899-aabbccddeeff", between braces when asked.
	std::string getString(bool withBraces = false) const;

	bool operator<(UniqueId const & rhs) const;
	bool operator==(UniqueId const & rhs) const;
	bool operator!=(UniqueId const & rhs) const;

private:
	uint8 m_bytes[cms_size];
};

#endif
