#ifndef INCLUDED_AbilityTemplateTestKit_H
#define INCLUDED_AbilityTemplateTestKit_H

#include "shared/ability/AbilityTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/AbilityTemplateFile.h"

#include <memory>

// Ability templates read from bytes written by hand, without the file system.
namespace AbilityTemplateTestKit
{
	inline std::shared_ptr<AbilityTemplate> makeTemplate(char const * const name, AbilityTemplateFile const & file = AbilityTemplateFile())
	{
		return std::make_shared<AbilityTemplate>(CrcString(name), *file.open(name));
	}

	// A template whose "Target Range" is that.
	inline std::shared_ptr<AbilityTemplate> makeTemplateOfRange(char const * const name, float const range)
	{
		AbilityTemplateFile file;
		file.range = range;
		return makeTemplate(name, file);
	}
}

#endif
