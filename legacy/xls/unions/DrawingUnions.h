#pragma once
// The unions that read a sheet's drawing objects and the workbook's drawing
// group. Their grammar is not written yet (the rules answer false); they hold
// the members the rest of the model refers to.
#include <memory>

#include "legacy/xls/records/DrawingRecords.h"
#include "legacy/xls/unions/Unions.h"

namespace XLS
{
    class OBJECTS : public CompositeObject
    {
    public:
        explicit OBJECTS(bool isChart = false) : is_chart(isChart) {}
        XLS_UNION_IDENTITY(OBJECTS)
        bool ParseContent(BinProcessor&) override { return false; }

        bool is_chart = false;
        std::shared_ptr<MsoDrawing> drawing;
    };

    // One drawing piece with the objects that follow it. A copy is a new
    // group bound to the same drawing, with no elements of its own.
    class Parenthesis_OBJECTS_1 : public CompositeObject, public ABNFParenthesis
    {
    public:
        explicit Parenthesis_OBJECTS_1(std::shared_ptr<MsoDrawing> sheetDrawing = nullptr)
            : drawing(std::move(sheetDrawing))
        {
        }
        BaseObjectPtr Clone() override { return std::make_shared<Parenthesis_OBJECTS_1>(drawing); }
        const std::string& ClassName() const override
        {
            static const std::string name("Parenthesis_OBJECTS_1");
            return name;
        }
        int ObjectKind() const override { return UnionKind::Parenthesis_OBJECTS_1; }
        XLS_GROUP_READ()
        bool ParseContent(BinProcessor&) override { return false; }

        std::shared_ptr<MsoDrawing> drawing;
    };

    class Parenthesis_OBJECTS_2 : public CompositeObject, public ABNFParenthesis
    {
    public:
        explicit Parenthesis_OBJECTS_2(std::shared_ptr<MsoDrawing> sheetDrawing = nullptr)
            : drawing(std::move(sheetDrawing))
        {
        }
        XLS_UNION_IDENTITY(Parenthesis_OBJECTS_2)
        XLS_GROUP_READ()
        bool ParseContent(BinProcessor&) override { return false; }

        std::shared_ptr<MsoDrawing> drawing;
    };

    class OBJ : public CompositeObject
    {
    public:
        explicit OBJ(std::shared_ptr<MsoDrawing> sheetDrawing = nullptr) : drawing(std::move(sheetDrawing)) {}
        XLS_UNION_IDENTITY(OBJ)
        bool ParseContent(BinProcessor&) override { return false; }

        BaseObjectPtr obj_record;
        std::shared_ptr<MsoDrawing> drawing;
    };

    class MSODRAWINGGROUP : public CompositeObject
    {
    public:
        explicit MSODRAWINGGROUP(bool isChart = false) : is_chart(isChart) {}
        XLS_UNION_IDENTITY(MSODRAWINGGROUP)
        bool ParseContent(BinProcessor&) override { return false; }

        BaseObjectPtr drawing_group;
        bool is_chart = false;
    };

    class PICF : public CompositeObject
    {
    public:
        XLS_UNION_IDENTITY(PICF)
        bool ParseContent(BinProcessor&) override { return false; }
        BaseObjectPtr pic_f;
    };
}
