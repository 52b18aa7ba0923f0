// Sizing the chat bubble of a 1,000-character line: the name tag's widening wrap, beside the
// reference of one wrap of the same line at the width the sizing ends at.
#include "BenchmarkEngine.h"

#include "shared/game/SessionEvents.h"
#include "shared/player/PlayerNameProperty.h"
#include "shared/player/PlayerNamePropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/object/Object.h"
#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiTextInstalls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace ChatBubbleSizingBenchmarkNamespace
{
	// The kit's chat page and styles over the user interface's text parts.
	class Setup
	{
	public:
		Setup() :
			line()
		{
			BenchmarkEngine::get().installPageParts();
			while (line.size() < 1000)
				line += "word ";
			line.resize(1000);
			object = std::make_shared<Object>();
			property = PlayerNamePropertyTemplate::create()->createProperty(*object);
			object->addProperty(property);
			object->addToWorld();
		}

		// Out of the world before the engine goes.
		~Setup()
		{
			object->removeFromWorld();
		}

		std::string line;
		std::shared_ptr<Object> object;
		std::shared_ptr<Property> property;
	};

	Setup & getSetup()
	{
		static Setup s_setup;
		return s_setup;
	}
}

using namespace ChatBubbleSizingBenchmarkNamespace;

static void BM_ChatBubbleSizing(benchmark::State & state)
{
	Setup & setup = getSetup();
	PlayerNameProperty const & tag = static_cast<PlayerNameProperty const &>(*setup.property);
	for (auto _ : state)
	{
		SetChatBubbleTextEvent::fire(*setup.object, setup.line);
		benchmark::DoNotOptimize(tag.getBubbleWidth());
	}
	if (tag.getBubbleHeight() == 0)
		state.SkipWithError("the bubble was not sized");
}
BENCHMARK(BM_ChatBubbleSizing)->Unit(benchmark::kMicrosecond);

// The reference: one wrap of the line at the width the sizing ends at.
static void BM_ReferenceChatLineWrap(benchmark::State & state)
{
	Setup & setup = getSetup();
	SetChatBubbleTextEvent::fire(*setup.object, setup.line);
	int32 const width = static_cast<PlayerNameProperty const &>(*setup.property).getBubbleWidth();
	std::vector<std::string> lines;
	for (auto _ : state)
	{
		lines.clear();
		UiTextStyleTable::wrapText(CrcString(UiTextStyleTable::cms_defaultStyleName), setup.line, width, lines);
		benchmark::DoNotOptimize(lines.data());
	}
}
BENCHMARK(BM_ReferenceChatLineWrap)->Unit(benchmark::kMicrosecond);
