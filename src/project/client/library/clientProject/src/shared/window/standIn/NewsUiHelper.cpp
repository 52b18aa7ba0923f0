/*
 * Stores the label callback given at construction and returns it by const reference from its
 * getter.
 */
#include "shared/window/standIn/NewsUiHelper.h"

NewsUiHelper::NewsUiHelper(LabelCallback const & labelCallback) :
	UiParameterInterfaceHelper(),
	m_labelCallback(labelCallback)
{
}

NewsUiHelper::LabelCallback const & NewsUiHelper::getLabelCallback() const
{
	return m_labelCallback;
}
