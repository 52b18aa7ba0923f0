#ifndef INCLUDED_QualityAppearanceTemplate_H
#define INCLUDED_QualityAppearanceTemplate_H

#include "shared/appearance/AppearanceTemplate.h"

class DataFileReadInterface;

// An appearance kind (tag "QUAT", kind "quality") naming two appearance templates: the one
// shown while the "highQuality" preference is on and the one shown while it is off (empty:
// nothing). Its QualityAppearance switches between them as the preference changes.
//
//   FORM "QUAT" > CHUNK "0000": string high, string low
class QualityAppearanceTemplate : public AppearanceTemplate
{
public:
	static Tag const cms_tag;

	// Binds the kind in the appearance template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	QualityAppearanceTemplate(CrcString const & fileName, CrcString const & high, CrcString const & low);
	QualityAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~QualityAppearanceTemplate() override;

	// Checks that the names exist, and warns when both are the same or one is itself a
	// quality template.
	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	// Fires "FileResourceChangedEvent".
	void decodeData(DataEncoder const & encoder) override;

	Tag getTag() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
	// Which child shows is the appearance's business: no hardpoint, with one warning.
	Transform const * findHardpoint(CrcString const & name) const override;

	CrcString const & getHigh() const;
	CrcString const & getLow() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	CrcString m_high;
	CrcString m_low;
	mutable bool m_hardpointWarned;
};

#endif
