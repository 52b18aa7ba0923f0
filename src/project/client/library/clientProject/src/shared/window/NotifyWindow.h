#ifndef INCLUDED_NotifyWindow_H
#define INCLUDED_NotifyWindow_H

#include "shared/window/GameWindow.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class UiPage;
struct ParameterPair;

// The game's modal notice: a title, a text and an acknowledge button ("notify|Ok"), shown
// for every failure and information the player must acknowledge. Whoever raises one first
// creates the window that follows it (or none), then the notice, then transitions. The
// notice sits a layer above the full-screen windows, takes all input and closes when the
// player presses the button (or a key up of code 0); the follow-up window runs beneath it
// all along.
//
// Its texts are a "system/notify_table.xml" entry's, with each (key, value) pair substituted:
// every occurrence of the key in the text as the earlier pairs left it, once, left to right
// (an empty key is skipped). Values are data, never markup: they go in markup-safe. Its page
// is "ui/notify/<name>.uip" when there is one, else "ui/notify.uip".
class NotifyWindow : public GameWindow, public UiParameterInterface
{
public:
	typedef std::vector<std::pair<std::string, std::string>> Substitutions;

	static char const * const cms_defaultPageName;

	// While any notice exists.
	static bool isOpen();
	// A server's (name, value) pairs as substitutions.
	static Substitutions substitutionsOf(std::vector<ParameterPair> const & parameters);
	// The text with the pairs substituted as a notice does.
	static std::string substitute(std::string const & text, Substitutions const & substitutions);

	// The follow-up window is only named, never used.
	NotifyWindow(CrcString const & name, Window const * followUpWindow, Substitutions const & substitutions);
	~NotifyWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::string const & getTitle() const;
	std::string const & getText() const;
	std::shared_ptr<UiPage> const & getPage() const override;
	// Null once the notice is closing.
	Window const * getFollowUpWindow() const;

private:
	void close();

	std::shared_ptr<UiPage> m_page;
	UiRenderer m_renderer;
	std::string m_title;
	std::string m_text;
	Window const * m_followUpWindow;
};

#endif
