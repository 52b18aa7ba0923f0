// Reads any bytes as an ability action form through the factory, every kind registered. Malformed
// input may raise the reader's exceptions or fatal reports (a form of no kind, an unknown version,
// nesting past the factory's depth); an action that is read is validated, asked for its amounts
// and edited, and writes a form that reads back to an action writing the same bytes.
#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/abilityAction/AbilityAction.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"
#include "shared/ability/abilityAction/ComboAbilityAction.h"
#include "shared/ability/abilityAction/HealthDamageAbilityAction.h"
#include "shared/ability/abilityAction/HealthHealAbilityAction.h"
#include "shared/ability/abilityAction/ManaDamageAbilityAction.h"
#include "shared/ability/abilityAction/ManaHealAbilityAction.h"
#include "shared/ability/abilityAction/MoveToAbilityAction.h"
#include "shared/ability/abilityAction/PushAbilityAction.h"
#include "shared/ability/abilityAction/SetRevivePositionAbilityAction.h"
#include "shared/ability/abilityAction/SpawnObjectAbilityAction.h"
#include "shared/ability/abilityAction/TauntAbilityAction.h"
#include "shared/ability/abilityAction/UseObjectAbilityAction.h"
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"
#include "shared/player/statistic/StatisticData.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace AbilityActionFuzzNamespace
{
	bool installAbilityActions()
	{
		// The engine, for the object templates that spawn data fetches and the client effect
		// events that validation and the editor name; the categories as the start-up has them.
		static_cast<void>(FuzzDataKit::get());
		AbilityEffectCategoryTable::install();
		AbilityEffectCategoryTable::load();
		PlayClientEffectEventObjectAction::install();
		AbilityActionFactory::install();
		ComboAbilityAction::install();
		HealthDamageAbilityAction::install();
		HealthHealAbilityAction::install();
		ManaDamageAbilityAction::install();
		ManaHealAbilityAction::install();
		MoveToAbilityAction::install();
		PushAbilityAction::install();
		SetRevivePositionAbilityAction::install();
		SpawnObjectAbilityAction::install();
		TauntAbilityAction::install();
		UseObjectAbilityAction::install();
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

	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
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
		check(edited != nullptr, "a kind that was read cannot be made by its tag");
		edited->decodeData(encoder);
		static_cast<void>(writeAction(*edited));
	}
}

using namespace AbilityActionFuzzNamespace;

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static bool const installed = installAbilityActions();
	static_cast<void>(installed);
	if (size == 0 || size > 1024 * 1024)
		return 0;

	std::shared_ptr<AbilityAction const> read;
	try
	{
		read = readAction(data, size);
	}
	catch (NonFatalException const &)
	{
		return 0;
	}
	catch (FatalReport const &)
	{
		return 0;
	}
	if (!read)
		return 0;

	useAction(*read);

	// What the program writes it must read again, whatever it was read from.
	std::string const written = writeAction(*read);
	std::shared_ptr<AbilityAction const> const again = readAction(written.data(), written.size());
	check(again && again->getTag() == read->getTag(), "a written form did not read back as its kind");
	check(writeAction(*again) == written, "a written form read back to other values");
	return 0;
}
