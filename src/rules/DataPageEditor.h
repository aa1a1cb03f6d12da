// What the vehicle and sensor editors share: taking numbers from fields, leading the fitter
// from field to field, and accepting, saving and locking a completed page.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/EditorContext.h"

namespace oriel {

enum class DataPage { Vehicle, Sensor };

class DataPageEditor {
public:
    /// Runs the page's own refresh, as after an entry.
    void refresh() { refreshPage(); }
    virtual ~DataPageEditor() = default;
    DataPageEditor(const DataPageEditor&) = delete;
    DataPageEditor& operator=(const DataPageEditor&) = delete;

    /// True once the page's data were accepted with a file: its fields are greyed until
    /// unlockForEditing.
    bool locked() const { return locked_; }
    /// The full path of the file the page's data belong to, or "no file".
    const std::string& fileName() const { return fileName_; }
    void setFileName(const std::string& path) { fileName_ = path; }

    /// Fills the page's fields and lists from the record and hides the rows beyond its count.
    virtual void setUpControls() = 0;
    /// Clears the page's data in the record (the reset of the page).
    virtual void clearData() = 0;

    /// Reads a file into the record ("Could not open file." and the other file warnings are
    /// shown by the reader); on success the page's data belong to that file from now on and the
    /// record names it. The caller then sets up the controls and refreshes.
    bool loadFile(const std::string& path);
    /// Reads the copy of the last data edited, without the "empty" and "too large" warnings.
    /// The page keeps its file name.
    bool loadLastConfiguration();
    /// Writes the page's data to `path`; once written the page's data belong to that file.
    /// Fails when it could not be written (the page keeps its file name).
    FileResult saveToFile(const std::string& path);

    /// The page's fields greyed and the data kept as they are.
    void lock();
    /// Releases an accepted page for changes: no file, status in progress, refreshed, fields
    /// enabled. The caller asks the fitter first.
    void unlockForEditing();

protected:
    DataPageEditor(const EditorContext& context, DataPage page, std::string lastConfigurationPath);

    /// Where the record keeps the value of one number field.
    using FieldValue = std::function<double&(InstallationRecord&)>;

    /// A number the fitter entered, and the text it was typed as.
    struct TakenNumber {
        double value = 0;
        std::string typed;
    };
    /// Runs the number entry for field `id`: rewrites the field from its stored value when it
    /// lost the focus, refuses a text that is not a number on Enter, and gives the value when
    /// the notification takes it.
    std::optional<TakenNumber> takeNumber(int notification, int id, const FieldValue& field);
    /// A refused value: the field's value becomes 0, the diagram follows, the refusal is shown,
    /// the page is refreshed and the focus goes back to the field.
    void refuseEntry(int id, const TakenNumber& taken, const std::string& suffix, const FieldValue& field);
    /// An accepted value: stored, the diagram follows and the message area is cleared. The
    /// caller then refreshes and moves the focus on.
    void acceptEntry(const TakenNumber& taken, const FieldValue& field);

    /// The first steps of every refresh: the page in progress, "Save As..." greyed, the test
    /// buttons refreshed.
    void beginRefresh();
    /// Writes the copy of the data being edited.
    void writeLastConfiguration();
    /// Enables the groups of controls up to and including `missing` (every group when nothing
    /// is missing) and disables the later ones.
    void enableUpTo(const std::vector<std::vector<int>>& groups, std::optional<std::size_t> missing);
    /// The last steps of every refresh: a complete page is offered for saving, or, when it
    /// belongs to a file, accepted, locked and written; then the fitter is told to connect once
    /// both pages are accepted.
    void completeRefresh(bool complete);

    /// The page's own refresh, run after every entry.
    virtual void refreshPage() = 0;
    /// What a page does after its data were read from a file.
    virtual void afterLoad() {}

    EditorContext ctx_;

private:
    bool readFile(const std::string& path, bool quiet);
    FileResult writeFile(const std::string& path);
    void enableFields(bool enable);
    /// A refusal in red: "Invalid input: \"" + typed + suffix.
    void showRefusal(const std::string& typed, const std::string& suffix);
    std::int32_t& dataStatus(InstallationRecord& record) const;
    std::string& recordFileName(InstallationRecord& record) const;
    /// Takes `path` (with the page's extension when its name has none) as the page's file.
    void adopt(const std::string& path);
    std::string withExtension(const std::string& path) const;

    DataPage page_;
    std::string lastConfigurationPath_;
    bool locked_ = false;
    std::string fileName_ = kNoFile;
};

}  // namespace oriel
