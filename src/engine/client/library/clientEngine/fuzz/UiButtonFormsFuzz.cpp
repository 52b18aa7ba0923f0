// Reads any bytes as a button ("BUTT"), a button style ("BSTY"), a checkbox style ("CSTY")
// and a text ("TEXT"), and works what was read: drawn, pressed by a touch sequence, written,
// encoded and decoded, validated. Sound names fetch the kit's default sound when they name no
// file. Malformed input may raise the readers' exceptions or fatal reports, nothing else.
#include "UiImageFuzzKit.h"

#include "shared/userInterface/UiButton.h"
#include "shared/userInterface/UiButtonStyle.h"
#include "shared/userInterface/UiButtonStyleTable.h"
#include "shared/userInterface/UiCheckboxStyle.h"
#include "shared/userInterface/UiCheckboxStyleTable.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiText.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/data/DataEncoder.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/UiTextInstalls.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataFile.h"

#include <cstdint>
#include <cstdlib>

namespace UiButtonFormsFuzzNamespace
{
	// Adds nothing to its base; the styles, the button and the text are drawn and asked for text
	// against it.
	class NoParameters : public UiParameterInterface
	{
	};

	bool install()
	{
		// The default window; the kit's configuration sizes fonts for it.
		Os::setScreenSize(1136, 640);
		UiImageFuzzKit::install();
		UiTextInstalls::installTextAndStyles();
		InitializeChain::run();
		return true;
	}

	template <typename Form>
	void writeAndEncode(Form const & form)
	{
		DataFileBuilderWriter writer;
		form.write(writer);
		DataEncoder encoder;
		form.encode(encoder, CrcString("hud"));
	}

	template <typename Style>
	void useStyle(Style const & style)
	{
		static NoParameters parameters;
		UiText label;
		UiRenderer renderer;
		// Each style is drawn in both states, false and then true, into a 10 by 10 box at the
		// origin.
		for (bool const state : {false, true})
			style.render(renderer, parameters, std::string(), Vector2d(), Vector2d(10.0f, 10.0f), state, label);
		style.validate(CrcString("hud"), CrcString("fuzz"), CrcString("style"), true);
		writeAndEncode(style);
	}

	void useButton(UiButton & button)
	{
		static NoParameters parameters;
		UiRenderer renderer;
		WindowEvent event;
		int outcome = 0;
		// One touch begins, moves twice and ends, then a new touch begins and the input is reset.
		int32 const kinds[] = {WindowEvent::K_touchBegan, WindowEvent::K_touchMoved, WindowEvent::K_touchMoved, WindowEvent::K_touchEnded, WindowEvent::K_touchBegan, WindowEvent::K_resetInput};
		for (int step = 0; step < 6; ++step)
		{
			event.kind = kinds[step];
			// Integer division gives touch id 0 for steps 0 to 3 and id 1 for steps 4 and 5, so
			// the second began comes from another touch.
			event.touchId = step / 4;
			// The second argument is false only at step 1, the first move.
			button.processInput(event, step != 1, outcome);
			// Any outcome outside 0 to 3 aborts, so the fuzzer records the input.
			if (outcome < 0 || outcome > 3)
				abort();
			button.render(renderer, parameters, std::string(), Vector2d(0.0f, 0.0f), Vector2d(64.0f, 32.0f));
		}
		std::vector<std::shared_ptr<UiImage const>> images;
		button.getImages(images);
		int width = 0;
		int height = 0;
		button.getSourceSize(width, height);
		button.validate(CrcString("hud"), CrcString("fuzz"), CrcString("button"), false);
		writeAndEncode(button);
		// Encodes into a fresh encoder and decodes that same encoder back into the button, a round
		// trip over what was read.
		DataEncoder encoder;
		button.encode(encoder, CrcString("hud"));
		button.decode(encoder);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiButtonFormsFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	// Static so that the captureless text lambda below can reach it.
	static NoParameters parameters;
	if (size > 64 * 1024)
		return 0;

	// Each of the four reads starts from the same bytes, trying the input as each form in turn.
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		UiButton button(reader);
		useButton(button);
	});
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { useStyle(UiButtonStyle(reader)); });
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { useStyle(UiCheckboxStyle(reader)); });
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		UiText text(reader);
		// Asks for the text against the empty interface, then validates it, writes it and
		// round-trips it through an encoder like the button.
		text.getText(parameters, std::string());
		text.validate(CrcString("hud"), CrcString("fuzz"), CrcString("text"), false);
		DataFileBuilderWriter writer;
		text.write(writer);
		DataEncoder encoder;
		text.encode(encoder, CrcString("hud"));
		text.decode(encoder);
	});
	return 0;
}
