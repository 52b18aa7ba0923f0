#ifndef INCLUDED_CrcString_H
#define INCLUDED_CrcString_H

#include "shared/core/Types.h"

#include <string>

// A text together with its CRC-32C, so that maps keyed by names compare ids first.
class CrcString
{
public:
	static CrcString const empty;

	CrcString();
	explicit CrcString(char const * text);
	explicit CrcString(std::string const & text);
	CrcString(char const * text, uint32 crc);

	void set(char const * text);
	void set(std::string const & text);
	// Stores both as given (pak archives keep their names' CRCs).
	void set(char const * text, uint32 crc);
	void clear();

	// Inline: every label and name lookup reads the CRC, usually from another library.
	char const * getString() const { return m_text.c_str(); }
	std::string const & getStdString() const { return m_text; }
	uint32 getCrc() const { return m_crc; }
	bool isEmpty() const { return m_crc == 0; }

	// The CRCs decide nearly always; the texts are compared only when they are equal.
	bool operator<(CrcString const & rhs) const
	{
		if (m_crc != rhs.m_crc)
			return m_crc < rhs.m_crc;
		return compareText(m_text, rhs.m_text) < 0;
	}
	bool operator==(CrcString const & rhs) const { return m_crc == rhs.m_crc && m_text == rhs.m_text; }
	bool operator!=(CrcString const & rhs) const { return !(*this == rhs); }

private:
	friend struct CrcStringTextLess;

	// Byte-wise over the shorter length, then the shorter text first.
	static int compareText(std::string const & lhs, std::string const & rhs);

	std::string m_text;
	uint32 m_crc;
};

// Orders by text alone, for sorting name tables alphabetically.
struct CrcStringTextLess
{
	bool operator()(CrcString const & lhs, CrcString const & rhs) const;
};

#endif
