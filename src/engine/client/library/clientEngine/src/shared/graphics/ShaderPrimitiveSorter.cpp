/*
 * Stores the sorter's name for getName; derived classes do all the drawing.
 */
#include "shared/graphics/ShaderPrimitiveSorter.h"

ShaderPrimitiveSorter::ShaderPrimitiveSorter(std::string const & name) :
	m_name(name)
{
}

ShaderPrimitiveSorter::~ShaderPrimitiveSorter() = default;

std::string const & ShaderPrimitiveSorter::getName() const
{
	return m_name;
}
