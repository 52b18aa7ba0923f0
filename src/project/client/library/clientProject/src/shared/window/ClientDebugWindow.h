#ifndef INCLUDED_ClientDebugWindow_H
#define INCLUDED_ClientDebugWindow_H

#include "shared/core/Types.h"
#include "shared/graphics/DrawCommand.h"
#include "shared/window/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace ClientDebugWindowNamespace
{
	// Above this many tracked bytes the overlay warns.
	int64 const cs_memoryBudget = 4194304;

	// "Exceeding memory budget by %0.1f MB", or empty within the budget.
	std::string formatBudgetWarning(int64 currentBytes);

	// The memory read-out of the frame, while the owner's flag is on: eight lines of the memory
	// tracker's and the platform's figures in the top-left corner, white outlined in black,
	// and the budget warning in red in the middle of the screen.
	class LocalDrawCommand : public DrawCommand
	{
	public:
		explicit LocalDrawCommand(bool const & render);

		char const * getName() const override;
		void execute(Graphics::DrawInterface & drawInterface) override;

		// The lines of the last frame drawn with the flag on.
		std::vector<std::string> const & getLines() const;

	private:
		bool const & m_render;
		std::vector<std::string> m_lines;
	};
}

// The developers' overlay over every window (layer 1001): while the debug flag "render" of
// "ClientProject/ClientDebugWindow" is on, it prints the memory read-out over the frame. It
// never takes input. The user interface's start makes one before the first full-screen
// window, each time it starts.
class ClientDebugWindow : public Window
{
public:
	static char const * const cms_flagSection;

	ClientDebugWindow();
	~ClientDebugWindow() override;

	void draw(RenderInterface & renderInterface) override;

	bool isRendering() const;
	ClientDebugWindowNamespace::LocalDrawCommand const & getDrawCommand() const;

private:
	bool m_render;
	std::shared_ptr<ClientDebugWindowNamespace::LocalDrawCommand> m_drawCommand;
};

#endif
