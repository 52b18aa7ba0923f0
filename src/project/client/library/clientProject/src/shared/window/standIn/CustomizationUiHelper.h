#ifndef INCLUDED_CustomizationUiHelper_H
#define INCLUDED_CustomizationUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class Object;
class StatusWindow;

// Stand-in for the avatar customisation's helper on the status screen: it keeps what it was
// made with and answers nothing, so every label goes on. The status-screen helpers replace it.
class CustomizationUiHelper : public UiParameterInterfaceHelper
{
public:
	CustomizationUiHelper(StatusWindow & window, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object);

	StatusWindow & getWindow() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getObject() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
};

#endif
