#include "shared/core/ClientEngineMainLoop.h"

#include "shared/audio/Audio.h"
#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsUtilities.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/WarningCollector.h"
#include "shared/file/FileSystem.h"
#include "shared/math/FloatArgb.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/network/AsyncDnsResolver.h"
#include "shared/resource/FileResource.h"
#include "shared/time/Clock.h"
#include "shared/time/DebugOutput.h"
#include "shared/time/Profiler.h"
#include "shared/window/WindowManager.h"

namespace ClientEngineMainLoopNamespace
{
	char const * const cms_section = "ClientEngine/ClientEngineMainLoop";
	char const * const cms_profilerBlockName = "ClientEngineMainLoop::runMainLoopOnce";
	// The float nearest 1/60, as a fixed frame rate hands it on.
	float const cms_fixedFrameTime = 0.016666668f;

	bool ms_installed = false;

	bool ms_logFrameStart = false;
	bool ms_reportFrameStart = true;
	bool ms_simulateFixedFrameRate = false;
	bool ms_enableProfiler = false;
	bool ms_displayOnScreenWarnings = false;
	bool ms_clearOnScreenWarnings = false;
	bool ms_reportFileResourceLeaks = false;
	bool ms_memoryDump = false;
	bool ms_useGraphicsThread = false;

	uint32 ms_frameCounter = 0;
	std::unique_ptr<Clock> ms_mainClock;
	bool ms_stopped = false;
	float ms_maximumFrameTime = 1.0f;
	int ms_frameSleepTime = 0;
	float ms_updateTime = 0.0f;
	float ms_renderTime = 0.0f;
	std::shared_ptr<WarningCollector> ms_onScreenWarnings;

	// Hands the collector's lines, oldest first, to the drawing of a warning draw command.
	class WarningCollectorCallback : public WarningCollector::Callback
	{
	public:
		WarningCollectorCallback(int32 const firstLineY, Graphics::DrawInterface & drawInterface) :
			m_firstLineY(firstLineY),
			m_drawInterface(drawInterface)
		{
		}

		// A white separator above the first line, then the lines in white, oldest first.
		void visit(WarningCollector::Queue const & warnings) override
		{
			if (warnings.empty())
				return;
			m_drawInterface.setShader(ShaderTemplateList::get2dColorShader(), 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
			GraphicsUtilities::drawLine2d(m_drawInterface, PackedArgb::white, 0, m_firstLineY - 1, Graphics::getRenderTargetWidth(), m_firstLineY);
			std::shared_ptr<Font> const & font = FontList::getDefaultFont();
			if (!font)
				return;
			int32 y = m_firstLineY;
			for (std::string const & warning : warnings)
			{
				font->drawText(m_drawInterface, warning.c_str(), PackedArgb::white, false, PackedArgb::black, 0.0f, static_cast<float>(y));
				y += font->getLineHeight();
			}
		}

	private:
		int32 const m_firstLineY;
		Graphics::DrawInterface & m_drawInterface;
	};

	// One collector's lines below a separator at the first line's y; making the command sizes
	// the collector to the lines of the default font that fit in half the screen.
	class RenderWarningsDrawCommand : public DrawCommand
	{
	public:
		RenderWarningsDrawCommand(int32 const firstLineY, std::shared_ptr<WarningCollector> const & collector, int32 const lineHeight) :
			m_firstLineY(firstLineY),
			m_collector(collector)
		{
			m_collector->setMaximumWarnings(ClientEngineMainLoop::computeWarningCapacity(Os::getScreenHeight(), lineHeight));
		}

		char const * getName() const override
		{
			return "RenderWarningsDrawCommand";
		}

		void execute(Graphics::DrawInterface & drawInterface) override
		{
			WarningCollectorCallback callback(m_firstLineY, drawInterface);
			m_collector->visit(callback);
		}

	private:
		int32 const m_firstLineY;
		std::shared_ptr<WarningCollector> const m_collector;
	};

	std::shared_ptr<DrawCommand> ms_errorWarningsDrawCommand;
	std::shared_ptr<DrawCommand> ms_onScreenWarningsDrawCommand;

	// Unregistered in this order by the remove.
	bool * const cms_flags[] = {
		&ms_logFrameStart, &ms_reportFrameStart, &ms_simulateFixedFrameRate, &ms_enableProfiler,
		&ms_displayOnScreenWarnings, &ms_clearOnScreenWarnings, &ms_reportFileResourceLeaks, &ms_memoryDump,
	};

	// The profiler follows its switch with a frame's delay, at the start of the next frame.
	void followProfilerSwitch()
	{
		if (ms_enableProfiler == Profiler::isEnabled())
			return;
		if (ms_enableProfiler)
		{
			Profiler::enable();
			Profiler::hideBelowThreshold();
			Profiler::setReportPercent(false);
		}
		else
			Profiler::disable();
	}

	bool stop()
	{
		ms_stopped = true;
		ms_mainClock->update();
		return false;
	}
}

using namespace ClientEngineMainLoopNamespace;

void ClientEngineMainLoop::install()
{
	ms_frameCounter = 0;
	ms_mainClock = std::make_unique<Clock>();
	ms_stopped = false;
	ms_frameSleepTime = 0;
	ms_updateTime = 0.0f;
	ms_renderTime = 0.0f;

	ms_logFrameStart = false;
	ms_reportFrameStart = true;
	ms_simulateFixedFrameRate = false;
	ms_enableProfiler = false;
	ms_clearOnScreenWarnings = false;
	ms_reportFileResourceLeaks = false;
	ms_memoryDump = false;
	DebugFlags::registerFlag(ms_logFrameStart, cms_section, "logFrameStart");
	DebugFlags::registerFlag(ms_reportFrameStart, cms_section, "reportFrameStart");
	DebugFlags::registerFlag(ms_simulateFixedFrameRate, cms_section, "simulateFixedFrameRate");
	DebugFlags::registerFlag(ms_enableProfiler, cms_section, "enableProfiler");
	// On screen by default only where the data comes from loose directories, as in development.
	ms_displayOnScreenWarnings = FileSystem::getNumberOfSearchPaths() > 0;
	DebugFlags::registerFlag(ms_displayOnScreenWarnings, cms_section, "displayOnScreenWarnings");
	DebugFlags::registerFlag(ms_clearOnScreenWarnings, cms_section, "clearOnScreenWarnings");
	DebugFlags::registerFlag(ms_reportFileResourceLeaks, cms_section, "reportFileResourceLeaks");
	DebugFlags::registerFlag(ms_memoryDump, cms_section, "memoryDump");
	ms_useGraphicsThread = ConfigFile::getKeyBool(cms_section, "useGraphicsThread", false);
	ms_maximumFrameTime = ConfigFile::getKeyFloat(cms_section, "maximumFrameTime", 1.0f);

	ms_onScreenWarnings = std::make_shared<WarningCollector>();
	ms_installed = true;
	ExitChain::add(remove, "ClientEngineMainLoop");
	// The chain outlives a removal that only runs the ExitChain; the engine's removal empties it.
	if (!InitializeChain::isOnChain(initialize, "ClientEngineMainLoop"))
		InitializeChain::add(initialize, "ClientEngineMainLoop");
}

// Every run replaces the warning draw commands and sizes the collectors for the default font
// it has just built; without fonts there is nothing to draw the warnings with.
void ClientEngineMainLoop::initialize()
{
	std::shared_ptr<Font> const & font = FontList::getDefaultFont();
	if (!ms_installed || !font)
		return;
	ms_errorWarningsDrawCommand = std::make_shared<RenderWarningsDrawCommand>(0, ErrorReporter::getWarningCollector(), font->getLineHeight());
	ms_onScreenWarningsDrawCommand = std::make_shared<RenderWarningsDrawCommand>(Os::getScreenHeight() / 2, ms_onScreenWarnings, font->getLineHeight());
}

void ClientEngineMainLoop::remove()
{
	ms_errorWarningsDrawCommand.reset();
	ms_onScreenWarningsDrawCommand.reset();
	ms_onScreenWarnings.reset();
	for (bool * const flag : cms_flags)
		DebugFlags::unregisterFlag(*flag);
	ms_mainClock.reset();
	ms_installed = false;
}

bool ClientEngineMainLoop::isInstalled()
{
	return ms_installed;
}

bool ClientEngineMainLoop::runMainLoopOnce(Callback const callback)
{
	FATAL(!ms_installed, ("ClientEngineMainLoop not installed"));

	if (ms_memoryDump)
	{
		ms_memoryDump = false;
		MemoryTracker::dump();
	}
	if (ms_reportFileResourceLeaks)
	{
		ms_reportFileResourceLeaks = false;
		FileResource::reportLeaks();
	}

	Clock workClock;

	// Closes the block the previous frame opened below.
	Profiler::leave();
	followProfilerSwitch();
	Profiler::enter(cms_profilerBlockName);

	if (!Os::isRunning())
		return stop();

	DebugOutput::beginFrame();
	++ms_frameCounter;
	if (ms_reportFrameStart)
		DebugOutput::printf("----- Frame: %d, Time: %1.2f, Elapsed Time: %1.2f, Frame Rate: %1.2f\n", static_cast<int>(ms_frameCounter), ms_mainClock->getTotalTime(), ms_mainClock->getElapsedTime(), getFrameRate());

	Os::incrementFrameNumber();

	// The duration of the previous frame, its sleep included; there is no lower clamp.
	float elapsed = ms_simulateFixedFrameRate ? cms_fixedFrameTime : ms_mainClock->getElapsedTime();
	if (elapsed > ms_maximumFrameTime)
		elapsed = ms_maximumFrameTime;

	Audio::alter(elapsed);
	// Host look-ups finished since the last frame reach their resolvers before anyone polls.
	AsyncDnsResolver::deliverAnswers();

	if (callback)
		callback(elapsed);

	if (!WindowManager::alter(elapsed))
		return stop();

	workClock.update();
	ms_updateTime += workClock.getElapsedTime();

	Os::sleep(ms_frameSleepTime);

	ms_mainClock->update();
	DebugFlags::callReportFunctions();
	return !ms_stopped;
}

float ClientEngineMainLoop::getFrameRate()
{
	return ms_mainClock ? ms_mainClock->getFrameRate() : 0.0f;
}

void ClientEngineMainLoop::addOnScreenWarning(std::string const & text)
{
	if (ms_onScreenWarnings)
		ms_onScreenWarnings->add(text);
}

std::shared_ptr<WarningCollector> const & ClientEngineMainLoop::getOnScreenWarnings()
{
	return ms_onScreenWarnings;
}

// A line height of 0 from a font gives no lines, rather than a division by zero.
std::shared_ptr<DrawCommand> const & ClientEngineMainLoop::getWarningsDrawCommand(bool const onScreenWarnings)
{
	return onScreenWarnings ? ms_onScreenWarningsDrawCommand : ms_errorWarningsDrawCommand;
}

int ClientEngineMainLoop::computeWarningCapacity(int const screenHeight, int const lineHeight)
{
	return lineHeight > 0 ? (screenHeight / 2) / lineHeight : 0;
}

float ClientEngineMainLoop::addRenderTime(float const seconds)
{
	ms_renderTime += seconds;
	return ms_renderTime;
}

float ClientEngineMainLoop::getUpdateTime(bool const reset)
{
	float const time = ms_updateTime;
	if (reset)
		ms_updateTime = 0.0f;
	return time;
}

float ClientEngineMainLoop::getRenderTime(bool const reset)
{
	float const time = ms_renderTime;
	if (reset)
		ms_renderTime = 0.0f;
	return time;
}

void ClientEngineMainLoop::setFrameSleepTime(int const milliseconds)
{
	ms_frameSleepTime = milliseconds;
}

int ClientEngineMainLoop::getFrameSleepTime()
{
	return ms_frameSleepTime;
}
