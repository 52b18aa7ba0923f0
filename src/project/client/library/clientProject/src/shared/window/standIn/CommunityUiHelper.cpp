/*
 * Holds only the label callback it was built with and hands it back unchanged.
 */
#include "shared/window/standIn/CommunityUiHelper.h"

CommunityUiHelper::CommunityUiHelper(LabelCallback const & labelCallback) :
	UiParameterInterfaceHelper(),
	m_labelCallback(labelCallback)
{
}

CommunityUiHelper::LabelCallback const & CommunityUiHelper::getLabelCallback() const
{
	return m_labelCallback;
}
