/*
 * Draws a memory readout overlay through a draw command while the debug flag "render" in section
 * "ClientProject/ClientDebugWindow" is set. The window registers that flag and adds itself to
 * WindowManager when built, and each draw hands its LocalDrawCommand to the render interface.
 * Executing the command gathers eight lines from MemoryTracker and ClientBridge and stacks them
 * from the top-left corner. When current allocation is above cs_memoryBudget, it also centres a
 * red warning on the screen.
 */
#include "shared/window/ClientDebugWindow.h"

#include "shared/core/ClientBridge.h"

#include "shared/core/DebugFlags.h"
#include "shared/core/Os.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/math/PackedArgb.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/window/WindowManager.h"

#include <cstdio>

namespace ClientDebugWindowNamespace
{
	size_t const cs_readoutLineLength = 128;

	PackedArgb const cs_readoutWhite(0xffffffffu);
	PackedArgb const cs_readoutBlack(0xff000000u);
	PackedArgb const cs_readoutRed(0xffff0000u);

	std::string formatReadoutLine(char const * const pattern, long long const value)
	{
		// Longer text is cut to fit the buffer, at most 127 characters.
		char text[cs_readoutLineLength];
		snprintf(text, sizeof(text), pattern, value);
		return text;
	}
}

using namespace ClientDebugWindowNamespace;

std::string ClientDebugWindowNamespace::formatBudgetWarning(int64 const currentBytes)
{
	// Read as 64 bits, so that a process above 2 GiB is not shown a wrapped figure.
	if (currentBytes <= cs_memoryBudget)
		return std::string();
	char text[cs_readoutLineLength];
	// For example, 3,145,728 bytes over budget reads "Exceeding memory budget by 3.0 MB".
	snprintf(text, sizeof(text), "Exceeding memory budget by %0.1f MB", static_cast<double>(static_cast<float>(currentBytes - cs_memoryBudget) * (1.0f / 1048576.0f)));
	return text;
}

ClientDebugWindowNamespace::LocalDrawCommand::LocalDrawCommand(bool const & render) :
	m_render(render),
	m_lines()
{
}

char const * ClientDebugWindowNamespace::LocalDrawCommand::getName() const
{
	return "ClientDebugWindowNamespace::LocalDrawCommand";
}

void ClientDebugWindowNamespace::LocalDrawCommand::execute(Graphics::DrawInterface & drawInterface)
{
	std::shared_ptr<Font> const font = FontList::getDefaultFont();
	// With the flag off nothing is gathered, so getLines keeps the last readout.
	if (!m_render)
		return;

	// The lines are gathered before the font check, so getLines holds the figures even when no
	// font is loaded.
	m_lines.clear();
	m_lines.push_back(formatReadoutLine("Current Bytes=%lld", MemoryTracker::getCurrentBytesAllocated()));
	m_lines.push_back(formatReadoutLine("Current Allocations=%lld", MemoryTracker::getCurrentAllocations()));
	m_lines.push_back(formatReadoutLine("Maximum Bytes=%lld", MemoryTracker::getMaximumBytesAllocated()));
	m_lines.push_back(formatReadoutLine("Maximum Allocations=%lld", MemoryTracker::getMaximumAllocations()));
	m_lines.push_back(formatReadoutLine("Frame Bytes=%lld", MemoryTracker::takeFrameBytesAllocated()));
	m_lines.push_back(formatReadoutLine("Frame Allocations=%lld", MemoryTracker::takeFrameAllocations()));
	m_lines.push_back(formatReadoutLine("Free Memory=%lld", static_cast<long long>(ClientBridge::getFreeMemory())));
	m_lines.push_back(formatReadoutLine("Free Disk=%lld", static_cast<long long>(ClientBridge::getFreeDiskSpace())));
	if (!font)
		return;

	int32 const lineHeight = font->getLineHeight();
	// Each line sits one line height below the one before: with a height of 16, the eighth line is
	// at y 112.
	for (size_t i = 0; i < m_lines.size(); ++i)
		font->drawText(drawInterface, m_lines[i].c_str(), cs_readoutWhite, true, cs_readoutBlack, 0.0f, static_cast<float>(lineHeight * static_cast<int32>(i)));

	std::string const warning = formatBudgetWarning(MemoryTracker::getCurrentBytesAllocated());
	if (!warning.empty())
	{
		// The warning is centred: a 400-pixel warning on a 1920-pixel-wide screen starts at x 760.
		int32 const x = Os::getScreenWidth() / 2 - font->getTextWidth(warning.c_str()) / 2;
		int32 const y = Os::getScreenHeight() / 2 - lineHeight / 2;
		font->drawText(drawInterface, warning.c_str(), cs_readoutRed, true, cs_readoutBlack, static_cast<float>(x), static_cast<float>(y));
	}
}

std::vector<std::string> const & ClientDebugWindowNamespace::LocalDrawCommand::getLines() const
{
	return m_lines;
}

// ======================================================================

char const * const ClientDebugWindow::cms_flagSection = "ClientProject/ClientDebugWindow";

ClientDebugWindow::ClientDebugWindow() :
	Window("ClientDebugWindow", 1001),
	m_render(false),
	m_drawCommand(std::make_shared<LocalDrawCommand>(m_render))
{
	DebugFlags::registerFlag(m_render, cms_flagSection, "render");
	WindowManager::addWindow(this);
}

ClientDebugWindow::~ClientDebugWindow()
{
	// The registry may have gone first at shut-down.
	if (DebugFlags::isRegistered(m_render))
		DebugFlags::unregisterFlag(m_render);
}

void ClientDebugWindow::draw(RenderInterface & renderInterface)
{
	// The base window draws first, then the command is handed to the render interface.
	Window::draw(renderInterface);
	renderInterface.executeDrawCommand(m_drawCommand);
}

bool ClientDebugWindow::isRendering() const
{
	return m_render;
}

ClientDebugWindowNamespace::LocalDrawCommand const & ClientDebugWindow::getDrawCommand() const
{
	return *m_drawCommand;
}
