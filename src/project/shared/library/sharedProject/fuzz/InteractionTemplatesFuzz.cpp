// Reads any bytes as one of the forms of barks, conversations and usable objects, then
// validates what was read. The first byte chooses (modulo 5): a bark template (the file
// "bark/fuzz.brk"), a bark property template, a conversation template or a usable property
// template (each a data file of the remaining bytes), or the usable condition category table
// (its file; no bytes leave it missing). Malformed input may raise the readers' exceptions or
// fatal reports, never touch memory it should not nor read without end; whatever was read
// keeps its promises: a bark saves and describes itself to the editor, every dialogue item is
// filed and found under its own id, and a usable template answers no time and no text outside
// its conditions.
#include "shared/bark/BarkPropertyTemplate.h"
#include "shared/bark/BarkTemplate.h"
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"
#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/usable/UsableConditionCategoryTable.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/math/Transform.h"
#include "shared/object/ObjectTemplate.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace InteractionTemplatesFuzzNamespace
{
	char const * const cs_barkName = "bark/fuzz.brk";

	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		UsableConditionCategoryTable::install();
		PlayClientEffectEventObjectAction::install();
		return true;
	}

	void readBark()
	{
		std::shared_ptr<BarkTemplate> const bark = std::make_shared<BarkTemplate>(CrcString(cs_barkName));
		bark->validate();
		DataFileBuilderWriter writer;
		bark->save(writer);
		DataEncoder encoder;
		bark->encodeData(encoder);
		bark->decodeData(encoder);
	}

	void readConversation(DataFileReadInterface & reader, ObjectTemplate const & holder)
	{
		std::shared_ptr<ConversationPropertyTemplate const> const read = std::make_shared<ConversationPropertyTemplate const>(reader.getFileName(), reader);
		ConversationPropertyTemplate const & conversation = *read;
		conversation.validate();
		conversation.validateForObjectTemplate(holder);
		for (ConversationPropertyTemplate::DialogueItems const * const items : {&conversation.getNpcRequests(), &conversation.getPlayerResponses()})
			for (ConversationPropertyTemplate::DialogueItems::value_type const & item : *items)
				FuzzFrameFeeder::check(item.second && item.first == item.second->getId());
		for (ConversationPropertyTemplate::DialogueItems::value_type const & item : conversation.getNpcRequests())
			FuzzFrameFeeder::check(conversation.findNpcRequest(item.first) == item.second);
	}

	void readUsable(DataFileReadInterface & reader, ObjectTemplate const & holder)
	{
		std::shared_ptr<UsablePropertyTemplate const> const read = std::make_shared<UsablePropertyTemplate const>(reader.getFileName(), reader);
		UsablePropertyTemplate const & usable = *read;
		usable.validateForObjectTemplate(holder);
		int32 const count = static_cast<int32>(usable.getConditions().size());
		for (int32 const outside : {-1, count})
		{
			FuzzFrameFeeder::check(usable.getConditionDuration(outside) == 0.0f);
			FuzzFrameFeeder::check(usable.getConditionDescription(outside).empty());
		}
		for (int32 index = 0; index < count; ++index)
		{
			float const duration = usable.getConditionDuration(index);
			CrcString const & label = usable.getConditions()[static_cast<size_t>(index)].categoryLabel;
			FuzzFrameFeeder::check(duration == UsableConditionCategoryTable::getDuration(label.getCrc()) || duration != duration);
			usable.beginUse(nullptr, nullptr, index);
		}
	}

	void readCategories()
	{
		UsableConditionCategoryTable::load();
		UsableConditionCategoryTable::validateLabel(CrcString("fuzz"), CrcString("use"));
		static_cast<void>(UsableConditionCategoryTable::getDescription(CrcString("use").getCrc()));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace InteractionTemplatesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size == 0 || size > 1024 * 1024)
		return 0;

	int const form = data[0] % 5;
	TestDataKit & kit = FuzzDataKit::get();
	std::string const contents(reinterpret_cast<char const *>(data + 1), size - 1);
	// The holder of the property templates, with a hardpoint a focus may name.
	ObjectTemplate holder{CrcString("object/fuzz.obt")};
	holder.getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("head"), Transform());

	try
	{
		if (form == 0 || form == 4)
		{
			char const * const fileName = form == 0 ? cs_barkName : UsableConditionCategoryTable::cms_fileName;
			if (contents.empty())
				kit.removeFile(fileName);
			else
				kit.writeFile(fileName, contents);
			if (form == 0)
				readBark();
			else
				readCategories();
			return 0;
		}

		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("property/fuzz.prp", contents.data(), static_cast<int32>(contents.size()));
		if (form == 1)
			std::make_shared<BarkPropertyTemplate const>(reader->getFileName(), *reader)->validateForObjectTemplate(holder);
		else if (form == 2)
			readConversation(*reader, holder);
		else
			readUsable(*reader, holder);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
