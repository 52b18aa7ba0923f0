// Reads any bytes as an action list (FORM "ACTL") with every action kind of the game
// library's set-up registered. What was read writes a form that reads back as the same list
// and writes the same again (after one more round where a deprecated kind converted); each action describes, validates, encodes and performs itself,
// and the list goes through the elixir validator as both of an effect's lists. Bad forms may
// raise the readers' exceptions and the fatal report of an unknown version.
#include "../test/objectAction/GameObjectActionTestKit.h"

#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/validation/ElixirValidator.h"

#include "FormFuzzing.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/FuzzDataKit.h"

#include <cstdint>
#include <memory>

namespace ObjectActionListFuzzNamespace
{
	using FormFuzzing::check;

	bool installKinds()
	{
		FuzzDataKit::get();
		// The ability-effect action fetches the effect it names, also as the deprecated
		// closest-of-template kinds' conversion.
		AbilityEffectTemplateList::install();
		GameObjectActionTestKit::installActionKinds();
		return true;
	}

	std::shared_ptr<ObjectAction::List const> readList(void const * const bytes, size_t const size)
	{
		std::shared_ptr<ObjectAction::List> const list = std::make_shared<ObjectAction::List>();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/fuzz.iff", bytes, static_cast<int32>(size));
		if (reader)
			ObjectActionFactory::readObjectActions(*list, *reader);
		return list;
	}

	std::string writeList(ObjectAction::List const & list)
	{
		DataFileBuilderWriter writer;
		ObjectActionFactory::writeObjectActions(list, writer);
		return writer.getTree().toIff();
	}

	bool isDeprecated(ObjectAction const & action)
	{
		std::string const name = action.getName();
		std::string const suffix = " (deprecated)";
		return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
	}

	void exercise(ObjectAction::List const & list)
	{
		CrcString const owner("object/fuzz.obt");
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		for (std::shared_ptr<ObjectAction const> const & action : list)
		{
			check(action->describe().size() <= 1022, "a description longer than its bound");
			action->validate(owner, nullptr);
			DataEncoder encoder;
			action->encodeData(encoder, nullptr);
			std::shared_ptr<ObjectAction> const copy = ObjectActionFactory::createByTag(action->getTag());
			copy->decodeData(encoder, nullptr);
			action->perform(*object);
		}
		ElixirValidator::validate(owner, list, list);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ObjectActionListFuzzNamespace;
	static bool const s_installed = installKinds();
	static_cast<void>(s_installed);
	if (size > 1024 * 1024)
		return 0;
	std::shared_ptr<ObjectAction::List const> const read = FormFuzzing::tryRead(data, size, &readList);
	if (!read)
		return 0;
	ObjectAction::List const & list = *read;
	std::string const bytes = writeList(list);
	// An empty list writes nothing at all.
	check(bytes.empty() == list.empty(), "an empty list wrote a form, or a list none");
	if (!bytes.empty())
	{
		std::shared_ptr<ObjectAction::List const> const readAgain = readList(bytes.data(), bytes.size());
		ObjectAction::List const & again = *readAgain;
		check(again.size() == list.size(), "the written list read back with another length");
		// The deprecated kinds write the kinds that replace them, which write their own newest
		// form in turn: such a list settles after one more round.
		for (size_t i = 0; i < list.size(); ++i)
			check(isDeprecated(*list[i]) || (again[i]->getTag() == list[i]->getTag() && again[i]->describe() == list[i]->describe()), "a written action read back differently");
		std::string const bytesAgain = writeList(again);
		check(bytesAgain == bytes || writeList(*readList(bytesAgain.data(), bytesAgain.size())) == bytesAgain, "the list read back wrote other bytes");
	}
	exercise(list);
	return 0;
}
