#ifndef INCLUDED_TitleUiHelper_H
#define INCLUDED_TitleUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class Object;
class StatusWindow;

// Stand-in for the titles' helper on the status screen: it keeps what it was made with and
// answers nothing, so every label goes on. The status-screen helpers replace it.
class TitleUiHelper : public UiParameterInterfaceHelper
{
public:
	TitleUiHelper(StatusWindow & window, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object);

	StatusWindow & getWindow() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getObject() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
};

#endif
