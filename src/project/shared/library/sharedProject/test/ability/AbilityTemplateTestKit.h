#ifndef INCLUDED_AbilityTemplateTestKit_H
#define INCLUDED_AbilityTemplateTestKit_H

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"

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

	// Abilities of an ability property of an object of their own, for tests that hand
	// abilities out themselves; it must outlive them.
	class AbilityHolder
	{
	public:
		AbilityHolder() : m_owner(std::make_shared<Object>()), m_property(*m_owner, nullptr) {}

		std::shared_ptr<Ability> make(std::shared_ptr<AbilityTemplate const> const & abilityTemplate) { return std::make_shared<Ability>(m_property, abilityTemplate); }
		AbilityProperty & getProperty() { return m_property; }

	private:
		std::shared_ptr<Object> m_owner;
		AbilityProperty m_property;
	};
}

#endif
