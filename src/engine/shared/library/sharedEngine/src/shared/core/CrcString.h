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

	char const * getString() const;
	std::string const & getStdString() const;
	uint32 getCrc() const;
	bool isEmpty() const;

	bool operator<(CrcString const & rhs) const;
	bool operator==(CrcString const & rhs) const;
	bool operator!=(CrcString const & rhs) const;

private:
	std::string m_text;
	uint32 m_crc;
};

// Orders by text alone, for sorting name tables alphabetically.
struct CrcStringTextLess
{
	bool operator()(CrcString const & lhs, CrcString const & rhs) const;
};

#endif
