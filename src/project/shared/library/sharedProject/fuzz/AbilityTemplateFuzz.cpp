// Reads any bytes as an ".abt" file, with the game library's set-up done so that every kind of
// its forms (activation strategies, ability and object actions, object prerequisites) is
// registered. Malformed files may raise the reader's exceptions or fatal reports; a template
// that is read answers its accessors, validates, prints its report, is edited and saved, and
// what it saves reads back to a template saving the same bytes.
#include "shared/ability/AbilityTemplate.h"
#include "shared/player/statistic/StatisticData.h"

#include "FormFuzzing.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace AbilityTemplateFuzzNamespace
{
	std::shared_ptr<AbilityTemplate> readTemplate(void const * const data, size_t const size)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/fuzz.abt", data, static_cast<int32>(size));
		return reader ? std::make_shared<AbilityTemplate>(CrcString("ability/fuzz.abt"), *reader) : nullptr;
	}

	std::string writeTemplate(AbilityTemplate const & ability)
	{
		DataFileBuilderWriter writer;
		ability.save(writer);
		return writer.getTree().toIff();
	}

	void ask(AbilityTemplate & ability)
	{
		int const levels = ability.getNumberOfChargeLevels();
		for (int level = -1; level <= levels + 1; ++level)
		{
			static_cast<void>(ability.getChargeLevelAbilityTemplate(level));
			static_cast<void>(ability.getChargeLevelAbilityEffectTemplate(level));
			static_cast<void>(ability.getChargeTime(level));
			static_cast<void>(ability.getChargeClientEffectObjectTemplate(level));
		}
		StatisticData statistics;
		ability.addCasterEffectStatistics(statistics);
		ability.addTargetEffectStatistics(statistics);
		static_cast<void>(ability.getMinimumDamage(statistics, 3));
		static_cast<void>(ability.getMaximumDamage(statistics, 3));
		static_cast<void>(ability.getCooldown());
		static_cast<void>(ability.getInterruptChance(AIT_damage, AIS_activation));
		ability.validate();
		ability.debugReport(CrcString(AbilityTemplate::cms_damageReportName));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AbilityTemplateFuzzNamespace;
	static bool const installed = FormFuzzing::installGameLibrary();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;
	FormFuzzing::readEditAndSaveBack(data, size, &readTemplate, &writeTemplate, &ask);
	return 0;
}
