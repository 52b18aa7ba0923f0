/*
 * Gives each name its CRC-32C, computed over the text's bytes with initial value 0, and orders
 * names two ways: operator< in the header compares CRCs first and uses compareText only on a tie,
 * while CrcStringTextLess uses compareText alone for alphabetical order.
 */
#include "shared/core/CrcString.h"

#include "shared/core/Crc.h"

#include <cstring>

CrcString const CrcString::empty;

CrcString::CrcString() :
	m_text(),
	m_crc(0)
{
}

CrcString::CrcString(char const * const text) :
	CrcString()
{
	set(text);
}

CrcString::CrcString(std::string const & text) :
	CrcString()
{
	set(text);
}

CrcString::CrcString(char const * const text, uint32 const crc) :
	CrcString()
{
	set(text, crc);
}

void CrcString::set(char const * const text)
{
	m_text = text ? text : "";
	// Empty text keeps CRC 0 instead of being hashed, and isEmpty tests exactly that.
	m_crc = m_text.empty() ? 0 : Crc::calculate(m_text.data(), static_cast<int>(m_text.size()), 0);
}

void CrcString::set(std::string const & text)
{
	m_text = text;
	m_crc = m_text.empty() ? 0 : Crc::calculate(m_text.data(), static_cast<int>(m_text.size()), 0);
}

void CrcString::set(char const * const text, uint32 const crc)
{
	m_text = text ? text : "";
	m_crc = crc;
}

void CrcString::clear()
{
	m_text.clear();
	m_crc = 0;
}

int CrcString::compareText(std::string const & lhs, std::string const & rhs)
{
	size_t const length = lhs.size() < rhs.size() ? lhs.size() : rhs.size();
	int const result = length ? memcmp(lhs.data(), rhs.data(), length) : 0;
	if (result != 0)
		return result;
	if (lhs.size() == rhs.size())
		return 0;
	// For "ab" against "abc" the two shared bytes match, so the shorter text comes first and the
	// result is -1.
	return lhs.size() < rhs.size() ? -1 : 1;
}

bool CrcStringTextLess::operator()(CrcString const & lhs, CrcString const & rhs) const
{
	return CrcString::compareText(lhs.getStdString(), rhs.getStdString()) < 0;
}
