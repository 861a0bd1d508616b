#pragma once
// The links shared by the program's chains (point chains, id lists): a doubly linked list whose
// first node is the list object itself. The list is empty while the first node's head is null;
// every node of a non-empty list points to the first node as its head.
namespace Brisol {

template <typename Node>
class LinkedChain {
public:
    LinkedChain(const LinkedChain&) = delete;
    LinkedChain& operator=(const LinkedChain&) = delete;

    Node* prev = nullptr;
    Node* next = nullptr;
    Node* head = nullptr;

    bool IsEmpty() const { return head == nullptr; }

    // Number of nodes of the list this node belongs to.
    int Count() const
    {
        int count = 0;
        for (const Node* node = head; node != nullptr; node = node->next) {
            ++count;
        }
        return count;
    }

    // The node to fill, called on any node of a list: on an empty list the first node itself (its
    // head is set); otherwise a new node linked after the last one, which the first node keeps, so
    // that every append takes constant time.
    Node* AppendNode()
    {
        Node* self = static_cast<Node*>(this);
        if (head == nullptr) {
            head = self;
            prev = nullptr;
            next = nullptr;
            tail_ = self;
            return self;
        }
        LinkedChain& first = *head;
        Node* last = first.tail_;
        Node* node = new Node;
        node->head = head;
        node->prev = last;
        last->next = node;
        first.tail_ = node;
        return node;
    }

protected:
    LinkedChain() = default;
    // The first node of a list deletes every other node; any other node deletes only itself.
    ~LinkedChain()
    {
        if (head == static_cast<Node*>(this)) {
            DeleteFollowing();
        }
    }

    // Called on the first node: deletes every other node and leaves the list empty.
    void ClearLinks()
    {
        DeleteFollowing();
        prev = nullptr;
        head = nullptr;
        tail_ = nullptr;
    }

private:
    Node* tail_ = nullptr;  // the last node, kept by the first node of a non-empty list

    void DeleteFollowing()
    {
        // Iterative, so that a list of any length goes without deep recursion.
        Node* node = next;
        next = nullptr;
        while (node != nullptr) {
            Node* following = node->next;
            node->head = nullptr;  // its destructor must not take it for a first node
            delete node;
            node = following;
        }
    }
};

}  // namespace Brisol
