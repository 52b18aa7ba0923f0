/*
 * Draws a bar whose fill follows the float parameter named by m_completionRatioLabel, read
 * separately for each label suffix, and stores its settings both in the "PRGC" data form and in
 * editor data encoders. load/save and encodeData/decodeData carry the same five images, three
 * flags, start ratio, two rates and label. The map m_animationStates holds one shown/target pair
 * per suffix, and it is the state shared by input and drawing. render creates or refreshes that
 * pair through advance with no elapsed time, processInput moves every pair forward on update
 * events, and an added event clears them all.
 */
#include "shared/userInterface/ProgressBarUiControl.h"

#include "shared/userInterface/UiButtonStyleHelpers.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/window/WindowEvent.h"

namespace ProgressBarUiControlNamespace
{
	// load accepts these three versions of the inner form, while save writes only version 8.
	Tag const cms_progressBarVersion6 = makeTag("0006");
	Tag const cms_progressBarVersion7 = makeTag("0007");
	Tag const cms_progressBarVersion8 = makeTag("0008");
	Tag const cms_progressBarDataTag = makeTag("DATA");

	// Entry and field names used by encodeData/decodeData; the field names also label the fields
	// that save writes into the DATA chunk.
	char const * const cms_barBaseImageEntry = "Base Image";
	char const * const cms_barFillImageEntry = "Fill Image";
	char const * const cms_barFullImageEntry = "Full Image";
	char const * const cms_barDecreaseFillImageEntry = "Decrease Fill Image";
	char const * const cms_barIncreaseFillImageEntry = "Increase Fill Image";
	char const * const cms_progressBarPropertiesEntry = "ProgressBar Properties";
	char const * const cms_barVerticalField = "Vertical";
	char const * const cms_barInvertField = "Invert";
	char const * const cms_barCropField = "Crop";
	char const * const cms_barStartFillRatioField = "Start Fill Ratio";
	char const * const cms_barDecreaseDeltaRateField = "Decrease Delta Rate";
	char const * const cms_barIncreaseDeltaRateField = "Increase Delta Rate";
	char const * const cms_barCompletionRatioLabelField = "Completion Ratio Label (float)";

	// The whole UV rectangle is given as the source rectangle for every fill draw; any cropping is
	// put into the UVs of a copy instead.
	Rectangle2d const cms_barWholeImage(0.0f, 0.0f, 1.0f, 1.0f);

}

using namespace ProgressBarUiControlNamespace;

Tag const ProgressBarUiControl::cms_tag = makeTag("PRGC");

void ProgressBarUiControl::install()
{
	UiControlFactory::installKind<ProgressBarUiControl>("ProgressBarUiControl");
}

// All five images are created here, so every member function dereferences them without checking
// for null.
ProgressBarUiControl::ProgressBarUiControl() :
	UiControl("ProgressBarUiControl"),
	m_baseImage(std::make_shared<UiImage>()),
	m_fillImage(std::make_shared<UiImage>()),
	m_fullImage(std::make_shared<UiImage>()),
	m_decreaseFillImage(std::make_shared<UiImage>()),
	m_increaseFillImage(std::make_shared<UiImage>()),
	m_vertical(false),
	m_invert(false),
	m_crop(false),
	m_startFillRatio(0.0f),
	m_decreaseDeltaRate(0.0f),
	m_increaseDeltaRate(0.0f),
	m_completionRatioLabel(),
	m_animationStates()
{
}

ProgressBarUiControl::~ProgressBarUiControl() = default;

// ----------------------------------------------------------------------
// The form "PRGC"

void ProgressBarUiControl::load(DataFileReadInterface & reader)
{
	// The layout is FORM "PRGC", then a FORM named by the version, then the images, then a DATA
	// chunk.
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_progressBarVersion6 && version != cms_progressBarVersion7 && version != cms_progressBarVersion8)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	m_baseImage->load(reader);
	m_fillImage->load(reader);
	// Version 6 stores only the base and fill images; the full, trail and gain images keep
	// whatever they held before the load.
	if (version != cms_progressBarVersion6)
	{
		m_fullImage->load(reader);
		m_decreaseFillImage->load(reader);
		m_increaseFillImage->load(reader);
	}

	reader.enterChunk(cms_progressBarDataTag);
	// Each flag is stored as one byte, and any nonzero byte reads as true.
	m_vertical = reader.readInt8() != 0;
	m_invert = reader.readInt8() != 0;
	m_crop = reader.readInt8() != 0;
	m_startFillRatio = reader.readFloat();
	// Version 8 stores both rates and version 7 stores one rate that is used for both directions.
	// Version 6 stores none, so the rates keep their current values, which are 0 on a freshly
	// built control.
	if (version == cms_progressBarVersion8)
	{
		m_decreaseDeltaRate = reader.readFloat();
		m_increaseDeltaRate = reader.readFloat();
	}
	else if (version == cms_progressBarVersion7)
	{
		m_decreaseDeltaRate = reader.readFloat();
		m_increaseDeltaRate = m_decreaseDeltaRate;
	}
	reader.readString(m_completionRatioLabel);
	reader.exitChunk();

	reader.exitForm();
	reader.exitForm();
}

void ProgressBarUiControl::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Whatever version was loaded, saving writes version 8 with all five images and both rates, so
	// a version 6 or 7 file comes back as version 8.
	writer.insertForm(cms_progressBarVersion8);
	m_baseImage->save(writer);
	m_fillImage->save(writer);
	m_fullImage->save(writer);
	m_decreaseFillImage->save(writer);
	m_increaseFillImage->save(writer);
	writer.insertChunk(cms_progressBarDataTag);
	writer.writeInt8(m_vertical ? 1 : 0, cms_barVerticalField);
	writer.writeInt8(m_invert ? 1 : 0, cms_barInvertField);
	writer.writeInt8(m_crop ? 1 : 0, cms_barCropField);
	writer.writeFloat(m_startFillRatio, cms_barStartFillRatioField);
	writer.writeFloat(m_decreaseDeltaRate, cms_barDecreaseDeltaRateField);
	writer.writeFloat(m_increaseDeltaRate, cms_barIncreaseDeltaRateField);
	writer.writeString(m_completionRatioLabel, cms_barCompletionRatioLabelField);
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

Tag ProgressBarUiControl::getTag() const
{
	return cms_tag;
}

bool ProgressBarUiControl::hitTest(int32 const x, int32 const y, UiParameterInterface &, std::string const &) const
{
	// A hit is any point inside the control's rectangle, whatever the fill or the parameter value.
	return containsPagePoint(x, y);
}

void ProgressBarUiControl::sizeToImage()
{
	// Starts from the current size, which getSourceSize receives by reference before setSize
	// applies the result.
	int width = getWidth();
	int height = getHeight();
	m_baseImage->getSourceSize(width, height);
	setSize(width, height);
}

bool ProgressBarUiControl::processInput(WindowEvent const & event, UiParameterInterface & parameterInterface, std::string const &)
{
	// Clearing on K_added makes the next render recreate each suffix with shown equal to target,
	// so a reopened window shows the value at once instead of easing toward it.
	if (event.kind == WindowEvent::K_added)
		m_animationStates.clear();
	else if (event.kind == WindowEvent::K_update)
	{
		// advance only moves the entry of its own suffix, so the walk over the map stays valid.
		for (auto & entry : m_animationStates)
			advance(parameterInterface, entry.first, event.elapsedSeconds);
	}
	// Answers false for every event, so this control never takes input.
	return false;
}

ProgressBarUiControl::Ratios ProgressBarUiControl::advance(UiParameterInterface & parameterInterface, std::string const & suffix, float const dt)
{
	// The target is quantised to whole pixels along the bar's own axis. For example, value 0.5
	// with a start ratio of 0 on a 101-pixel bar gives floor(50.5 + 0.5) = 51 pixels, a target of
	// 51/101.
	float const value = parameterInterface.getFloatWithSuffix(m_completionRatioLabel, suffix);
	int const length = m_vertical ? getHeight() : getWidth();
	float const target = ProgressBarUiControlFill::getTarget(value, m_startFillRatio, length);

	auto const found = m_animationStates.find(suffix);
	// A suffix seen for the first time starts with shown equal to target, so it does not ease up
	// from 0.
	float const previous = found != m_animationStates.end() ? found->second.shown : target;
	// With dt 0, as render passes it, ease keeps shown unchanged when the rate for that direction
	// is positive, and jumps to the target when that rate is 0 or less.
	Ratios const ratios{ProgressBarUiControlFill::ease(previous, target, m_increaseDeltaRate, m_decreaseDeltaRate, dt), target};
	// The map gains one entry for each distinct suffix and keeps it until an added event clears
	// the map.
	if (found != m_animationStates.end())
		found->second = ratios;
	else
		m_animationStates.emplace(suffix, ratios);
	return ratios;
}

void ProgressBarUiControl::render(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & origin)
{
	IntRectangle const local = getLocalRectangle();
	Vector2d const position = origin + Vector2d(static_cast<float>(local.getX0()), static_cast<float>(local.getY0()));
	float const width = static_cast<float>(getWidth());
	float const height = static_cast<float>(getHeight());

	// The base image is drawn first, so the fill, the band and the full image all lie on top of
	// it.
	UiButtonStyleHelpers::drawImage(renderer, parameterInterface, suffix, *m_baseImage, position, Vector2d(width, height));

	// render passes no elapsed time, so drawing only records the state; the shown fill moves only
	// through update events in processInput.
	Ratios const ratios = advance(parameterInterface, suffix, 0.0f);
	// With a trail image a falling bar drops at once and the band shows what was lost.
	float const fill = ratios.shown > ratios.target && !m_decreaseFillImage->isEmpty() ? ratios.target : ratios.shown;
	// For example, with shown 0.8, target 0.5 and a trail image, the fill is 0.5 and renderBand
	// draws the trail from 0.5 to 0.8. Without a trail image the fill itself shrinks from 0.8 over
	// time. rest is the empty share of the bar.
	float const rest = 1.0f - fill;

	// An empty fill image skips both resolve and the fill draw; the band and the full image are
	// still drawn.
	std::shared_ptr<UiImage const> const fillImage = m_fillImage->isEmpty() ? std::shared_ptr<UiImage const>() : m_fillImage->resolve(parameterInterface, suffix);
	if (fillImage)
	{
		Vector2d offset;
		// These defaults are for a horizontal bar that is not inverted, which grows from the left.
		// For example, a 200-pixel width with fill 0.25 draws 50 pixels at offset 0 from UVs 0 to
		// 0.25.
		Vector2d size(width * fill, height);
		Rectangle2d crop(0.0f, 0.0f, fill, 1.0f);
		// An inverted horizontal bar is anchored on the right. For example, width 200 with fill
		// 0.25 gives offset 150 and UVs 0.75 to 1.
		if (!m_vertical && m_invert)
		{
			offset = Vector2d(width * rest, 0.0f);
			crop = Rectangle2d(rest, 0.0f, 1.0f, 1.0f);
		}
		else if (m_vertical && !m_invert)
		{
			offset = Vector2d(0.0f, height * rest);
			size = Vector2d(width, height * fill);
			crop = Rectangle2d(0.0f, rest, 1.0f, 1.0f);
		}
		else if (m_vertical)
		{
			size = Vector2d(width, height * fill);
			crop = Rectangle2d(0.0f, 0.0f, 1.0f, fill);
		}

		// Without cropping, the whole image is squeezed into the filled size; with cropping, only
		// the matching UV part is drawn, so the texture keeps its scale.
		if (m_crop)
		{
			// A copy for this draw only: the image itself keeps its whole UV rectangle.
			std::shared_ptr<UiImage> const cropped = std::make_shared<UiImage>(*fillImage);
			cropped->cropUv(crop.getX0(), crop.getY0(), crop.getX1(), crop.getY1());
			cropped->render(renderer, position + offset, size, cms_barWholeImage, 0, 0, 0.0f, 1.0f);
		}
		else
			fillImage->render(renderer, position + offset, size, cms_barWholeImage, 0, 0, 0.0f, 1.0f);
	}

	// The band is drawn after the fill so that it lies over it.
	renderBand(renderer, parameterInterface, suffix, position, ratios);

	// This is an exact comparison, and quantising is what makes it reachable. For example, 0.999
	// on a 100-pixel bar gives floor(99.9 + 0.5) = 100 pixels, a fill of exactly 1.
	if (fill == 1.0f)
		UiButtonStyleHelpers::drawImage(renderer, parameterInterface, suffix, *m_fullImage, position, Vector2d(width, height));
}

void ProgressBarUiControl::renderBand(UiRenderer & renderer, UiParameterInterface & parameterInterface, std::string const & suffix, Vector2d const & position, Ratios const & ratios) const
{
	// There is no band once shown has reached target, whether by easing or because the rate for
	// that direction is 0 or less.
	if (ratios.shown == ratios.target)
		return;
	bool const rising = ratios.shown < ratios.target;
	// A rising value uses the gain image and a falling one uses the trail image.
	UiImage const & band = rising ? *m_increaseFillImage : *m_decreaseFillImage;

	// The band spans from the lower ratio to the higher one, measured from where the fill starts.
	float low = rising ? ratios.shown : ratios.target;
	float high = rising ? ratios.target : ratios.shown;
	// Inverting mirrors the span so that it lines up with a fill anchored on the far edge. For
	// example, 0.2 to 0.5 becomes 0.5 to 0.8.
	if (m_invert)
	{
		float const invertedLow = 1.0f - high;
		high = 1.0f - low;
		low = invertedLow;
	}

	float const width = static_cast<float>(getWidth());
	float const height = static_cast<float>(getHeight());
	// The vertical case measures from the bottom, so the top edge of the band is at height × (1 −
	// high), matching the fill's bottom anchor.
	if (m_vertical)
		UiButtonStyleHelpers::drawImage(renderer, parameterInterface, suffix, band, position + Vector2d(0.0f, height * (1.0f - high)), Vector2d(width, height * (high - low)));
	else
		UiButtonStyleHelpers::drawImage(renderer, parameterInterface, suffix, band, position + Vector2d(width * low, 0.0f), Vector2d(width * (high - low), height));
}

// ----------------------------------------------------------------------

void ProgressBarUiControl::getImages(Images & images) const
{
	// The images go in the same order as in save.
	images.push_back(m_baseImage);
	images.push_back(m_fillImage);
	images.push_back(m_fullImage);
	images.push_back(m_decreaseFillImage);
	images.push_back(m_increaseFillImage);
}

void ProgressBarUiControl::validate(CrcString const & pageName, CrcString const & domain) const
{
	CrcString const path(getPath());
	m_baseImage->validate(domain, pageName, path, true);
	m_fillImage->validate(domain, pageName, path, false);
	m_fullImage->validate(domain, pageName, path, true);
	m_decreaseFillImage->validate(domain, pageName, path, true);
	m_increaseFillImage->validate(domain, pageName, path, true);
	// Warns when the label is not a float parameter known in this domain.
	WARNING(!UiParameterTable::hasLabel(UiParameterTable::T_float, domain, m_completionRatioLabel), ("ProgressBarUiControl::validate(%s): '%s' uses unknown float parameter '%s'", pageName.getString(), path.getString(), m_completionRatioLabel.getString()));
	// The fill divides by the start fill ratio plus one: at -1 the bar shows nothing.
	WARNING(m_startFillRatio == -1.0f, ("ProgressBarUiControl::validate(%s): '%s' has a start fill ratio of -1 and shows no fill", pageName.getString(), path.getString()));
}

void ProgressBarUiControl::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	UiButtonStyleHelpers::encodeImage(encoder, cms_barBaseImageEntry, *m_baseImage, domain);
	UiButtonStyleHelpers::encodeImage(encoder, cms_barFillImageEntry, *m_fillImage, domain);
	UiButtonStyleHelpers::encodeImage(encoder, cms_barFullImageEntry, *m_fullImage, domain);
	// The trail and gain images are written only when their rate is positive, while decodeData
	// asks for all five entries, so an absent entry is left to decodeImage.
	if (m_decreaseDeltaRate > 0.0f)
		UiButtonStyleHelpers::encodeImage(encoder, cms_barDecreaseFillImageEntry, *m_decreaseFillImage, domain);
	if (m_increaseDeltaRate > 0.0f)
		UiButtonStyleHelpers::encodeImage(encoder, cms_barIncreaseFillImageEntry, *m_increaseFillImage, domain);

	DataEncoder properties;
	properties.setBoolean(cms_barVerticalField, m_vertical);
	properties.setBoolean(cms_barInvertField, m_invert);
	properties.setBoolean(cms_barCropField, m_crop);
	properties.setFloat(cms_barStartFillRatioField, m_startFillRatio);
	properties.setFloat(cms_barDecreaseDeltaRateField, m_decreaseDeltaRate);
	properties.setFloat(cms_barIncreaseDeltaRateField, m_increaseDeltaRate);
	// The label is offered as a choice among the domain's float labels.
	properties.setStringSelection(cms_barCompletionRatioLabelField, UiParameterTable::getLabelChoices(UiParameterTable::T_float, domain), m_completionRatioLabel);
	encoder.setSubEncoder(cms_progressBarPropertiesEntry, properties);
}

void ProgressBarUiControl::decodeData(DataEncoder const & encoder)
{
	UiButtonStyleHelpers::decodeImage(encoder, cms_barBaseImageEntry, *m_baseImage);
	UiButtonStyleHelpers::decodeImage(encoder, cms_barFillImageEntry, *m_fillImage);
	UiButtonStyleHelpers::decodeImage(encoder, cms_barFullImageEntry, *m_fullImage);
	UiButtonStyleHelpers::decodeImage(encoder, cms_barDecreaseFillImageEntry, *m_decreaseFillImage);
	UiButtonStyleHelpers::decodeImage(encoder, cms_barIncreaseFillImageEntry, *m_increaseFillImage);

	DataEncoder properties;
	// Without the properties sub-encoder the images are still decoded, but the flags, rates and
	// label keep their current values.
	if (!encoder.getSubEncoder(cms_progressBarPropertiesEntry, properties))
		return;
	properties.getBoolean(cms_barVerticalField, m_vertical);
	properties.getBoolean(cms_barInvertField, m_invert);
	properties.getBoolean(cms_barCropField, m_crop);
	properties.getFloat(cms_barStartFillRatioField, m_startFillRatio);
	properties.getFloat(cms_barDecreaseDeltaRateField, m_decreaseDeltaRate);
	properties.getFloat(cms_barIncreaseDeltaRateField, m_increaseDeltaRate);
	properties.getStringSelection(cms_barCompletionRatioLabelField, m_completionRatioLabel);
}

// Scaling changes none of this control's own settings.
void ProgressBarUiControl::scale(float, float)
{
}
