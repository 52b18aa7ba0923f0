#ifndef INCLUDED_ShaderCapability_H
#define INCLUDED_ShaderCapability_H

#include "shared/core/Types.h"

// The renderer's level of shader support: {1, 0} or more is a programmable pipeline, below
// it fixed function. The facade answers {-1, -1} while no renderer is installed.
class ShaderCapability
{
public:
	constexpr ShaderCapability(int32 const major, int32 const minor) : m_major(major), m_minor(minor) {}

	int32 getMajor() const { return m_major; }
	int32 getMinor() const { return m_minor; }

	// The major is greater, or the majors are equal and the minor is not smaller.
	bool meets(ShaderCapability const & other) const { return m_major > other.m_major || (m_major == other.m_major && m_minor >= other.m_minor); }

	bool operator==(ShaderCapability const & rhs) const { return m_major == rhs.m_major && m_minor == rhs.m_minor; }
	bool operator!=(ShaderCapability const & rhs) const { return !(*this == rhs); }

private:
	int32 m_major;
	int32 m_minor;
};

#endif
