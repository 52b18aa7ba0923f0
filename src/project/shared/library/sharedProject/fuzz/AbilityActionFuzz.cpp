// Reads any bytes as an ability action form through the factory, every kind of the set-up
// registered. Malformed input may raise the reader's exceptions or fatal reports (a form of no
// kind, an unknown version, nesting past the factory's depth); an action that is read is asked
// for its amounts, validated and edited, and writes a form that reads back to an action writing
// the same bytes.
#include "../test/ability/AbilityActionTestKit.h"

#include "shared/player/statistic/StatisticData.h"

#include "FormFuzzing.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace AbilityActionFuzzNamespace
{
	bool installAbilityActions()
	{
		// The engine, for the object templates that spawn data fetches and the client effect
		// events that validation and the editor name; the categories as the start-up has them.
		static_cast<void>(FuzzDataKit::get());
		AbilityActionTestKit::installEveryKind();
		return true;
	}

	std::shared_ptr<AbilityAction const> readAction(void const * const data, size_t const size)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/fuzz.abt", data, static_cast<int32>(size));
		return reader ? AbilityActionFactory::create(*reader) : nullptr;
	}

	std::string writeAction(AbilityAction const & action)
	{
		DataFileBuilderWriter writer;
		action.write(writer);
		return writer.getTree().toIff();
	}

	void useAction(AbilityAction const & action)
	{
		StatisticData const statistics(10.0f, 5.0f, 2.0f);
		static_cast<void>(action.getMinimumDamage(statistics, 3));
		static_cast<void>(action.getMaximumDamage(statistics, 3));
		action.validate(CrcString("ability/fuzz%s.abt"));
		DataEncoder encoder;
		action.encodeData(encoder);
		std::shared_ptr<AbilityAction> const edited = AbilityActionFactory::createByTag(action.getTag());
		FormFuzzing::check(edited != nullptr, "a kind that was read cannot be made by its tag");
		edited->decodeData(encoder);
		static_cast<void>(writeAction(*edited));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AbilityActionFuzzNamespace;
	static bool const installed = installAbilityActions();
	static_cast<void>(installed);
	if (size == 0 || size > 1024 * 1024)
		return 0;

	FormFuzzing::readUseAndWriteBack(data, size, &readAction, &writeAction, &useAction);
	return 0;
}
