/*
 * Holds the session model and the label callback given at construction; both members are const, so
 * the getters always return what the constructor received.
 */
#include "shared/window/standIn/AdUiHelper.h"

AdUiHelper::AdUiHelper(std::shared_ptr<DynamicData> const & session, LabelCallback const & labelCallback) :
	UiParameterInterfaceHelper(),
	m_session(session),
	m_labelCallback(labelCallback)
{
}

std::shared_ptr<DynamicData> const & AdUiHelper::getSession() const
{
	return m_session;
}

AdUiHelper::LabelCallback const & AdUiHelper::getLabelCallback() const
{
	return m_labelCallback;
}
