/*
 * Checks GetAbilityQuery::askOnObject: with no object, or an object nobody has subscribed on, it
 * returns the given default, and once a QueriedAbilities answerer is subscribed on the object its
 * answer is returned instead, even a null one. The answerer records each name exactly as asked,
 * and it is unsubscribed at the end.
 */
#include "shared/ability/GetAbilityQuery.h"
#include "AbilityTemplateTestKit.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/object/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GetAbilityQueryTestNamespace
{
	// Records each name asked and returns whatever `ability` holds, which stays null until the
	// test sets it.
	class QueriedAbilities
	{
	public:
		std::shared_ptr<Ability> answer(CrcString const & name)
		{
			names.push_back(name.getStdString());
			return ability;
		}

		std::shared_ptr<Ability> ability;
		std::vector<std::string> names;
	};

}

using namespace GetAbilityQueryTestNamespace;

TEST(GetAbilityQuery, anObjectsAbilityIsTheAnswerersAndOtherwiseTheDefault)
{
	AbilityTemplateTestKit::AbilityHolder holder;
	std::shared_ptr<Ability> const fallback = holder.make(AbilityTemplateTestKit::makeTemplate("ability/default.abt"));
	std::shared_ptr<Object> const caster = std::make_shared<Object>();
	// No object, or nobody to answer: a copy of the default.
	EXPECT_EQ(GetAbilityQuery::askOnObject(nullptr, CrcString("fireball"), fallback), fallback);
	EXPECT_EQ(GetAbilityQuery::askOnObject(caster, CrcString("fireball"), fallback), fallback);
	// The returned copies are released after each comparison, so only `fallback` holds the ability
	// and the holder keeps no shared_ptr to it.
	EXPECT_EQ(fallback.use_count(), 1);

	// The answerer's answer, even an empty one, asked with the name as given.
	QueriedAbilities abilities;
	GetAbilityQuery::get().subscribe(*caster, &abilities, &QueriedAbilities::answer);
	EXPECT_FALSE(GetAbilityQuery::askOnObject(caster, CrcString("fireball"), fallback));
	abilities.ability = fallback;
	// A null default doesn't matter once an answerer is subscribed.
	EXPECT_EQ(GetAbilityQuery::askOnObject(caster, CrcString("Ice Bolt"), nullptr), fallback);
	EXPECT_EQ(abilities.names, (std::vector<std::string>{"fireball", "Ice Bolt"}));
	GetAbilityQuery::get().unsubscribe(*caster, &abilities, &QueriedAbilities::answer);
}
