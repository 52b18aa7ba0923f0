// Reads any bytes as the quester's baseline block on a fresh player, through the object's
// path, over a kit of two quests and the default one. Whatever the bytes, the reader never
// reads past them, and the lists the block leaves hold no more entries than the bytes could
// carry, with room made for no more (an available quest takes 4 bytes, an active one 6), every
// progress at 0 or above; a block that fails leaves the lists empty, as a fresh player has them.
#include "../test/quest/QuestTestKit.h"

#include "shared/quest/ClientQuesterProperty.h"
#include "shared/quest/ClientQuesterPropertyTemplate.h"

#include "shared/quest/QuestTemplateList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include "starterDataKit/QuestKitFiles.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>

namespace QuesterBaselinesFuzzNamespace
{
	// The quests named by their CRCs, so written before the engine catalogues the kit.
	TestDataKit & install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		static TestDataKit s_kit;
		s_kit.writeFile(QuestKitFiles::cms_defaultQuestName, QuestKitFiles::makeDefaultQuest());
		s_kit.writeFile("quest/a.qst", QuestTestKit::makeQuest(QuestTestKit::QuestFile()));
		s_kit.writeFile("quest/b.qst", QuestTestKit::makeQuest(QuestTestKit::QuestFile()));
		s_kit.installEngine();
		QuestTemplateList::install();
		return s_kit;
	}

	void check(bool const holds, char const * const what)
	{
		if (holds)
			return;
		fprintf(stderr, "QuesterBaselinesFuzz: %s\n", what);
		abort();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace QuesterBaselinesFuzzNamespace;
	static TestDataKit & s_kit = install();
	static_cast<void>(s_kit);
	if (size > 1024 * 1024)
		return 0;
	std::shared_ptr<ClientQuesterPropertyTemplate const> const questerTemplate = std::make_shared<ClientQuesterPropertyTemplate>();
	std::shared_ptr<Object> const player = std::make_shared<Object>();
	player->addProperty(questerTemplate->createProperty(*player));
	ClientQuesterProperty const & quester = *ClientQuesterProperty::find(*player);

	bool const failed = ObjectBaselines::unpack(*player, std::string(reinterpret_cast<char const *>(data), size));

	ClientQuesterProperty::AvailableQuests const & available = quester.getAvailableQuests();
	ActiveQuests const & active = quester.getQuests();
	check(available.capacity() * 4 + active.capacity() * 6 <= size, "the lists took more room than the block's bytes could fill");
	for (ActiveQuest const & quest : active)
		check(quest.questTemplate && quest.progress >= 0, "an active quest without a template or below 0");
	if (failed)
		check(available.empty() && active.empty() && !quester.getNextQuest(), "a failed block changed the lists");
	return 0;
}
